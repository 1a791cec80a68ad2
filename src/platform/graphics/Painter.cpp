/*
 * Reduces rectangles and quads to triangles and adds them to the output list, each call under the
 * clip that is current at that moment.
 */
#include "platform/graphics/Painter.h"

namespace Platform {

void Painter::DrawRect(const Rect& area, Color color, const Texture* texture, const Rect& uv) {
    DrawQuad({area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}}, color,
             texture, uv);
}

void Painter::DrawQuad(const std::array<Vector2, 4>& corners, Color color, const Texture* texture,
                       const Rect& uv) {
    if (color.a <= 0)
        return;
    const auto flat = [&](int index) { return Vector3(corners[index], 0); };
    DrawTriangles(Triangulate(MakeQuad({flat(0), flat(1), flat(2), flat(3)}, uv, color)), texture);
}

void Painter::DrawTriangles(std::span<const Vertex> corners, const Texture* texture,
                            BlendMode blend) {
    output.Add(corners, texture, blend, clips.empty() ? std::nullopt : std::optional(clips.back()));
}

void Painter::PushClip(const Rect& area) {
    // The top entry is already cut by those below it, so DrawTriangles needs only that one.
    // Pushing 50 to 200 over 0 to 100 leaves 50 to 100.
    clips.push_back(area.Intersection(clips.empty() ? area : clips.back()));
}

} // namespace Platform
