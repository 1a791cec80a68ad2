/*
 * Builds node matrices, moves bounding boxes, finds nodes and clips by name, and registers the
 * importer for .glb files.
 */
#include "platform/graphics/models/Model.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Platform {

Matrix4 NodePose::ToMatrix() const {
    // Applied to a point, this scales first, then turns, then moves.
    return glm::scale(glm::translate(Matrix4(1), position) * glm::mat4_cast(rotation), scale);
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    if (IsEmpty())
        return {};
    const Vector3 center(matrix * Vector4(Center(), 1)), half = (max - min) / 2.f;
    Vector3 reach(0);
    // Each half edge adds its absolute share to every axis: half sizes (2, 1, 1) turned 90 degrees
    // about z reach (1, 2, 1).
    for (int axis = 0; axis < 3; ++axis)
        reach += glm::abs(Vector3(matrix[axis])) * half[axis];
    return {center - reach, center + reach};
}

void Model::Describe(TypeBuilder<Model>& type) {
    const auto import = [](const AssetFile& file) -> std::unique_ptr<Asset> {
        return FromBytes(file.bytes);
    };
    type.Base<Asset>().Attribute(Importer{{".glb"}, import});
}

std::optional<int> Model::FindNode(std::string_view name) const {
    const auto found = std::ranges::find(nodes, name, &Node::name);
    return found == nodes.end() ? std::nullopt : std::optional<int>(found - nodes.begin());
}

const Model::Clip* Model::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &Clip::name);
    return found == clips.end() ? nullptr : &*found;
}

} // namespace Platform
