/*
 * Turns a model's node poses into matrices, hands its meshes to the view, and lets other objects
 * follow one of its nodes. Poses are relative to the parent node and filled in on demand, so
 * drawing and attachments both read them through Pose(). Draw multiplies them down the tree, while
 * PoseInModel climbs it for a single node, which is what BoneAttachment copies to its own
 * transform.
 */
#include "platform/graphics/models/ModelRenderer.h"

#include "platform/graphics/SceneView.h"

namespace Platform {

void ModelRenderer::Describe(TypeBuilder<ModelRenderer>& type) {
    type.Base<Renderer>()
        .Field("model", &ModelRenderer::model)
        .Field("material", &ModelRenderer::material)
        .Field("tint", &ModelRenderer::tint)
        .Field("drawDistance", &ModelRenderer::drawDistance);
}

void ModelRenderer::SetModel(const Ref<Model>& newModel) {
    model = newModel;
    pose.clear();
}

std::span<NodePose> ModelRenderer::Pose() {
    if (!model)
        return {};
    // Starting at the current size keeps the poses already written; after SetModel has emptied the
    // list, every node is filled from rest.
    for (std::size_t node = pose.size(); node < model->nodes.size(); ++node)
        pose.push_back(model->nodes[node].rest);
    return pose;
}

NodePose ModelRenderer::PoseInModel(int node) {
    const std::span<const NodePose> local = Pose();
    NodePose result;
    // Climbs to the root, wrapping the result in each outer pose. Without rotation, a child at (0,
    // 3, 0) under a root at (1, 0, 0) with scale 2 ends at (1, 6, 0). A model must be set, and
    // `node` must be below its node count.
    for (; node >= 0; node = model->nodes.at(node).parent) {
        const NodePose& outer = local[node];
        result = {outer.position + outer.rotation * (outer.scale * result.position),
                  outer.rotation * result.rotation, outer.scale * result.scale};
    }
    return result;
}

void ModelRenderer::Draw(SceneView& view) {
    if (!model)
        return;
    nodeMatrices.clear();
    for (const NodePose& local : Pose()) {
        // The number of matrices so far is the index of the current node. This needs parents to be
        // stored before their children.
        const int parent = model->nodes[nodeMatrices.size()].parent;
        nodeMatrices.push_back(parent < 0 ? local.ToMatrix()
                                          : nodeMatrices[parent] * local.ToMatrix());
    }

    const Matrix4 toWorld = GetTransform().LocalToWorld();
    jointMatrices.resize(model->meshes.size());
    for (std::size_t i = 0; i < model->meshes.size(); ++i) {
        const Model::Mesh& mesh = model->meshes[i];
        std::vector<Matrix4>& joints = jointMatrices[i];
        joints.clear();
        // A skinned vertex lies between the places where its joints would each carry it.
        Bounds bounds = mesh.joints.empty() ? mesh.bounds : Bounds();
        for (const Model::Joint& joint : mesh.joints) {
            joints.push_back(nodeMatrices[joint.node] * joint.inverseBind);
            const Bounds carried = mesh.bounds.Transformed(joints.back());
            bounds.Include(carried.min);
            bounds.Include(carried.max);
        }
        // Joint matrices already contain their nodes' place in the model, so a skinned mesh must
        // not be moved by its own node as well.
        const Matrix4 matrix = joints.empty() ? toWorld * nodeMatrices[mesh.node] : toWorld;
        bounds = bounds.Transformed(matrix);
        if (drawDistance <= 0 || view.DistanceTo(bounds) <= drawDistance)
            view.AddMesh({model.Get(), &mesh, material.Get(), tint, matrix, joints}, bounds);
    }
}

void BoneAttachment::Describe(TypeBuilder<BoneAttachment>& type) {
    type.Base<Component>().Field("bone", &BoneAttachment::bone);
}

void BoneAttachment::AfterFrame() {
    const Ref<SceneObject> parent = Owner().Parent();
    const Ref<ModelRenderer> renderer = parent ? parent->GetComponent<ModelRenderer>() : nullptr;
    if (renderer && !renderer->GetModel())
        return;
    const std::optional<int> node = renderer ? renderer->GetModel()->FindNode(bone) : std::nullopt;
    if (!node) {
        Log::Error("{}: its parent shows no model with a joint \"{}\"", Owner().Path(), bone);
        // Without this the same error would be logged after every frame. A renderer that merely
        // has no model yet returns earlier and stays enabled.
        SetEnabled(false);
        return;
    }
    const NodePose pose = renderer->PoseInModel(*node);
    GetTransform().SetLocalPosition(pose.position);
    GetTransform().SetLocalRotation(pose.rotation);
    GetTransform().SetLocalScale(pose.scale);
}

} // namespace Platform
