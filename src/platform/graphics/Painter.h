#pragma once

#include "platform/graphics/TriangleList.h"

namespace Platform {

/// Draws flat things over the cameras' pictures, later ones on top. Positions are screen pixels
/// from the top left corner. A null texture gives plain colour; a glyph is a quad from a texture of
/// PixelFormat::Alpha. Textures must outlive the frame.
class Painter {
public:
    explicit Painter(TriangleList& output) : output(output) {}

    void DrawRect(const Rect& area, Color color, const Texture* texture = nullptr,
                  const Rect& uv = WholeTexture);
    /// The corners go clockwise from the picture's top left.
    void DrawQuad(const std::array<Vector2, 4>& corners, Color color,
                  const Texture* texture = nullptr, const Rect& uv = WholeTexture);
    /// Three vertices for each triangle, with z = 0.
    void DrawTriangles(std::span<const Vertex> corners, const Texture* texture = nullptr,
                       BlendMode blend = BlendMode::Alpha);

    /// Until the matching PopClip, draws only inside `area` and the clips pushed before.
    void PushClip(const Rect& area);
    void PopClip() { clips.pop_back(); }

private:
    TriangleList& output;
    std::vector<Rect> clips;
};

} // namespace Platform
