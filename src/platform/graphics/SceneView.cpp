/*
 * Collects what one camera sees, as meshes and as patches of loose triangles. Meshes out of sight
 * are dropped, and the rest are split into opaque and blended ones. Sort comes last: it reorders
 * the patches, while AddTriangles extends the last patch on the assumption that its vertices end
 * the buffer.
 */
#include "platform/graphics/SceneView.h"

#include "platform/graphics/Camera.h"

namespace Platform {

// The matrix has no translation because positions are already relative to the eye. It reads the
// member `rotation`, which must therefore stay declared before it.
SceneView::SceneView(const Camera& camera)
    : eye(camera.GetTransform().Position()),
      rotation(camera.GetTransform().Rotation()),
      eyeToClip(camera.Projection() * glm::mat4_cast(glm::inverse(rotation))) {}

bool SceneView::IsVisible(const Bounds& bounds) const {
    if (bounds.IsEmpty())
        return false;
    const Matrix4 rows = glm::transpose(eyeToClip);
    const Vector4 center(bounds.Center() - eye, 1);
    const Vector3 half = (bounds.max - bounds.min) / 2.f;
    for (int axis = 0; axis < 3; ++axis) {
        // The last row plus or minus another gives a pair of clip planes, for -w <= x <= w and
        // likewise y and z. A box is out only if its centre lies further behind a plane than the
        // box reaches towards it; some boxes near a corner pass though unseen.
        for (const Vector4& plane : {rows[3] + rows[axis], rows[3] - rows[axis]}) {
            if (glm::dot(plane, center) + glm::dot(glm::abs(Vector3(plane)), half) < 0)
                return false;
        }
    }
    return true;
}

float SceneView::DistanceTo(const Bounds& bounds) const {
    // Clamping the eye to the box gives the box's nearest point; from inside, the distance is 0.
    return glm::distance(eye, glm::clamp(eye, bounds.min, bounds.max));
}

void SceneView::AddQuad(const std::array<Vector3, 4>& corners, Color color, const Texture* texture,
                        const Rect& uv, BlendMode blend) {
    AddTriangles(Triangulate(MakeQuad(corners, uv, color)), texture, blend);
}

void SceneView::AddTriangles(std::span<const Vertex> corners, const Texture* texture,
                             BlendMode blend) {
    if (patches.empty() || patches.back().texture != texture || patches.back().blend != blend ||
        patches.back().distance != sortDistance)
        patches.push_back({texture, blend, vertices.size(), 0, sortDistance});
    for (const Vertex& corner : corners)
        vertices.push_back({corner.position - eye, corner.uv, corner.color});
    patches.back().count += corners.size();
}

void SceneView::AddMesh(MeshDraw draw, const Bounds& bounds) {
    if (!IsVisible(bounds))
        return;
    draw.distance = DistanceTo(bounds);
    if (draw.material)
        draw.tint = draw.tint * draw.material->tint;
    // Tested after the tints are multiplied, so a material's alpha of 0.5 also makes an opaque
    // draw blend.
    const bool blends =
        draw.tint.a < 1 || (draw.material && draw.material->blend != BlendMode::Opaque);
    (blends ? blended : opaque).push_back(draw);
}

void SceneView::Sort() {
    // Near to far lets the depth test reject hidden surfaces early; blending needs far to near.
    std::ranges::stable_sort(opaque, std::less(), &MeshDraw::distance);
    std::ranges::stable_sort(blended, std::greater(), &MeshDraw::distance);
    std::ranges::stable_sort(patches, std::greater(), &Patch::distance);
}

} // namespace Platform
