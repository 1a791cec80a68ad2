#pragma once

#include "platform/graphics/Material.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/models/Model.h"

namespace Platform {

/// Shows a model at its object, in a pose of its own.
class ModelRenderer final : public Renderer {
public:
    static void Describe(TypeBuilder<ModelRenderer>& type);

    const Ref<Model>& GetModel() const { return model; }
    /// The pose goes back to rest.
    void SetModel(const Ref<Model>& newModel);

    /// Lit, fogged and opaque when there is none.
    const Ref<Material>& GetMaterial() const { return material; }
    void SetMaterial(const Ref<Material>& newMaterial) { material = newMaterial; }

    /// Multiplies the material's. An alpha below 1 blends even an opaque one.
    Color Tint() const { return tint; }
    void SetTint(Color newTint) { tint = newTint; }

    /// One for each of the model's nodes, at rest until written. Empty without a model.
    std::span<NodePose> Pose();
    /// Where a node is in that pose, relative to this object.
    NodePose PoseInModel(int node);

    void Draw(SceneView& view) override;

private:
    Ref<Model> model;
    Ref<Material> material;
    Color tint;
    /// A mesh is left out when all of it is farther from the camera than this; 0 for never.
    float drawDistance = 0;

    std::vector<NodePose> pose;
    std::vector<Matrix4> nodeMatrices;
    /// For each mesh.
    std::vector<std::vector<Matrix4>> jointMatrices;
};

/// Keeps its object on a joint of the model that its parent shows, once the frame's animation is
/// done.
class BoneAttachment final : public Component {
public:
    static void Describe(TypeBuilder<BoneAttachment>& type);

    void SetBone(std::string name) { bone = std::move(name); }

private:
    void AfterFrame() override;

    std::string bone;
};

} // namespace Platform
