#pragma once

#include "platform/graphics/pictures/Texture.h"
#include "platform/graphics/text/TextLayout.h"

#include <array>

namespace Platform {

struct TextQuad {
    /// In the layout's units, clockwise from the top left.
    std::array<Vector2, 4> corners;
    Color color;
    /// Null for an underline.
    const Texture* texture;
    Rect uv;
};

/// What there is to draw of a text in this frame, in order: the shadow, the outline, the fill.
/// Glyphs start on whole pixels when a unit is `pixelsPerUnit` long.
std::vector<TextQuad> MakeTextQuads(const TextLayout& layout, float pixelsPerUnit,
                                    const Color& color);

} // namespace Platform
