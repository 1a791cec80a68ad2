/*
 * Gathers triangles into one vertex buffer and groups neighbours with the same texture and clip
 * into batches. The blend mode is worked into the packed colours, so a change of mode starts no
 * new batch.
 */
#include "platform/graphics/TriangleList.h"

namespace Platform {
namespace {

std::array<std::uint8_t, 4> Pack(const Color& color, BlendMode blend) {
    const auto toByte = [](float value) { return Saturate<std::uint8_t>(value * 255 + 0.5f); };
    const float alpha = blend == BlendMode::Opaque ? 1 : Clamp01(color.a);
    // Colours are premultiplied: red 1 at alpha 0.5 is stored as 128, with alpha 128. Additive
    // stores alpha 0, so that premultiplied blending adds the colour without dimming what lies
    // below.
    return {toByte(color.r * alpha), toByte(color.g * alpha), toByte(color.b * alpha),
            toByte(blend == BlendMode::Additive ? 0 : alpha)};
}

} // namespace

void TriangleList::Add(std::span<const Vertex> corners, const Texture* texture, BlendMode blend,
                       const std::optional<Rect>& clip) {
    // Only the last batch may grow; joining an earlier one would break the painting order.
    if (batches.empty() || batches.back().texture != texture || batches.back().clip != clip)
        batches.push_back({texture, clip, static_cast<int>(vertices.size()), 0});
    for (const Vertex& corner : corners)
        vertices.push_back({corner.position, corner.uv, Pack(corner.color, blend)});
    batches.back().count += static_cast<int>(corners.size());
}

void TriangleList::Clear() {
    vertices.clear();
    batches.clear();
}

std::array<Vertex, 4> MakeQuad(const std::array<Vector3, 4>& corners, const Rect& uv, Color color) {
    return {{{corners[0], uv.min, color},
             {corners[1], {uv.max.x, uv.min.y}, color},
             {corners[2], uv.max, color},
             {corners[3], {uv.min.x, uv.max.y}, color}}};
}

} // namespace Platform
