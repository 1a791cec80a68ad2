#pragma once

#include "platform/graphics/TriangleList.h"
#include "platform/graphics/models/Model.h"

namespace Platform {

class Camera;

/// What one camera sees in one frame. Renderers add to it in world space; whatever they name must
/// outlive the frame.
class SceneView {
public:
    struct MeshDraw {
        const Model* model;
        const Model::Mesh* mesh;
        const Material* material;
        Color tint;
        /// From the mesh, or from its posed joints, to the world.
        Matrix4 toWorld;
        std::span<const Matrix4> joints;
        /// From the eye to the nearest point of its bounds.
        float distance = 0;
    };

    /// Blended triangles of one renderer, with one texture.
    struct Patch {
        const Texture* texture;
        BlendMode blend;
        std::size_t first, count;
        float distance;
    };

    explicit SceneView(const Camera& camera);

    /// The camera's place and axes, for things that face it.
    Vector3 Eye() const { return eye; }
    Vector3 Right() const { return rotation * Axis::Right; }
    Vector3 Up() const { return rotation * Axis::Up; }
    Vector3 Forward() const { return rotation * Axis::Forward; }
    /// From a position relative to the eye to clip space; far from the origin that stays precise.
    const Matrix4& EyeToClip() const { return eyeToClip; }

    bool IsVisible(const Bounds& bounds) const;
    /// From the eye to their nearest point.
    float DistanceTo(const Bounds& bounds) const;

    /// Unlit, without fog and seen from both sides. Renderers are blended from far to near, and
    /// each one's triangles in the order given. The corners go clockwise from the picture's top
    /// left.
    void AddQuad(const std::array<Vector3, 4>& corners, Color color,
                 const Texture* texture = nullptr, const Rect& uv = WholeTexture,
                 BlendMode blend = BlendMode::Alpha);
    /// Likewise, with three vertices for each triangle.
    void AddTriangles(std::span<const Vertex> corners, const Texture* texture = nullptr,
                      BlendMode blend = BlendMode::Alpha);
    /// Leaves out a mesh whose bounds in the world are out of sight.
    void AddMesh(MeshDraw draw, const Bounds& bounds);

    /// Says where the triangles added next lie, for sorting. A renderer's own position by default.
    void SortAt(Vector3 position) { sortDistance = glm::distance(position, eye); }
    /// Puts the triangles added next under everything else that is blended.
    void SortFirst() { sortDistance = std::numeric_limits<float>::max(); }

    /// Puts the lists below in drawing order.
    void Sort();
    std::span<const MeshDraw> OpaqueMeshes() const { return opaque; }
    std::span<const MeshDraw> BlendedMeshes() const { return blended; }
    std::span<const Patch> Patches() const { return patches; }
    /// Relative to the eye.
    std::span<const Vertex> VerticesOf(const Patch& patch) const {
        return std::span(vertices).subspan(patch.first, patch.count);
    }

private:
    Vector3 eye;
    Quaternion rotation;
    Matrix4 eyeToClip;
    float sortDistance = 0;

    std::vector<MeshDraw> opaque, blended;
    std::vector<Patch> patches;
    std::vector<Vertex> vertices;
};

} // namespace Platform
