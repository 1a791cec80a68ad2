/*
 * Turns a layout into coloured quads, one pass for each layer from the bottom up. A pass takes
 * glyph pictures from the atlas at a whole pixel size, scales them back to layout units and puts
 * them at snapped pens, then adds the underlines. The quads point at atlas textures, so they must
 * be drawn within the same frame.
 */
#include "platform/graphics/text/TextQuads.h"

#include "platform/graphics/text/GlyphAtlas.h"
#include "platform/scene/Engine.h"

namespace Platform {
namespace {

constexpr float ItalicSlant = 0.2f;
/// In ems above the baseline.
constexpr float UnderlineTop = -0.12f, UnderlineBottom = -0.2f;

/// Small glyphs are made at their exact size; large ones bear a little stretching.
int RasterSize(float pixels) {
    constexpr int ExactUpTo = 72, Step = 8, Largest = 256;
    const int size = std::clamp(RoundToInt(pixels), 1, Largest);
    // Above 72 the size goes up to a multiple of 8, so 73 to 80 share one raster and fewer sizes
    // fill the atlas. A size of 300 has been clamped to 256.
    return size <= ExactUpTo ? size : (size + Step - 1) / Step * Step;
}

/// One layer of a text.
struct Pass {
    /// In ems.
    float grow = 0, drop = 0;
    Color color;
    bool takesTagColors = false;
};

class QuadMaker {
public:
    explicit QuadMaker(float pixelsPerUnit) : pixelsPerUnit(pixelsPerUnit) {}

    void Add(const TextLayout& layout, const Pass& pass) {
        for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
            if (glyph.character.code > U' ')
                AddGlyph(glyph, pass);
        }
        // Apart from the glyphs, since each change of texture costs a draw call.
        for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
            if (glyph.character.underline && glyph.advance > 0)
                AddUnderline(glyph, pass);
        }
    }

    std::vector<TextQuad> quads;

private:
    Vector2 Snap(Vector2 point) const { return glm::round(point * pixelsPerUnit) / pixelsPerUnit; }

    Vector2 Pen(const TextLayout::Glyph& glyph, const Pass& pass) const {
        // Pen and drop are snapped apart, so the shadow lies the same number of whole pixels below
        // all glyphs of one size. A pen at 10.8 pixels with a drop of 2.4 gives 11 - 2 = 9.
        return Snap(glyph.pen) - Snap({0, pass.drop * glyph.size});
    }

    void AddGlyph(const TextLayout::Glyph& glyph, const Pass& pass) {
        const float pixels = glyph.size * pixelsPerUnit;
        const int size = RasterSize(pixels);
        // The growth is passed in quarters of a pixel: 0.09 em at size 32 is 11.52, which rounds
        // to 12.
        const GlyphAtlas::Picture picture = atlas.Get(
            {glyph.character.code, glyph.character.bold, size, RoundToInt(pass.grow * size * 4)});
        if (!picture.texture)
            return;
        // A difference of up to half a pixel is ignored, so those glyphs keep their raster size.
        // At 100 pixels the raster is 104, and the stretch is 100/104.
        const float stretch = std::abs(pixels - size) <= 0.5f ? 1 : pixels / size;
        const float scale = stretch / pixelsPerUnit;
        AddQuad(glyph, pass, {picture.area.min * scale, picture.area.max * scale},
                glyph.character.italic ? ItalicSlant : 0, picture.texture, picture.uv);
    }

    void AddUnderline(const TextLayout::Glyph& glyph, const Pass& pass) {
        // The distance between two snapped ends, so that neighbouring underlines on a line meet at
        // the same pixel edge.
        const float width = Snap(glyph.pen + glyph.advance).x - Snap(glyph.pen).x;
        const Vector2 rim = Snap(Vector2(pass.grow * glyph.size));
        const Vector2 min(0, UnderlineBottom * glyph.size), max(width, UnderlineTop * glyph.size);
        AddQuad(glyph, pass, {min - rim, max + rim}, 0, nullptr, WholeTexture);
    }

    void AddQuad(const TextLayout::Glyph& glyph, const Pass& pass, const Rect& area, float slant,
                 const Texture* texture, const Rect& uv) {
        Color color = pass.color;
        // A tag's colour keeps its own alpha, times that of the pass.
        if (pass.takesTagColors && glyph.character.color)
            color = *glyph.character.color * Color{1, 1, 1, pass.color.a};

        const Vector2 pen = Pen(glyph, pass);
        const auto at = [&](float x, float y) { return pen + Vector2(x + y * slant, y); };
        quads.push_back({{at(area.min.x, area.max.y), at(area.max.x, area.max.y),
                          at(area.max.x, area.min.y), at(area.min.x, area.min.y)},
                         color,
                         texture,
                         uv});
    }

    GlyphAtlas& atlas = Service<GlyphAtlas>();
    float pixelsPerUnit;
};

} // namespace

std::vector<TextQuad> MakeTextQuads(const TextLayout& layout, float pixelsPerUnit,
                                    const Color& color) {
    // Negated so that NaN gives no quads either. The steps below divide by `pixelsPerUnit`.
    if (!(pixelsPerUnit > 0 && color.a > 0))
        return {};
    const TextStyle& style = layout.Style();
    const float outline = Clamp01(style.outline);
    // The outline lies under the fill, so it must fade sooner or a fading text would turn dark.
    const Color ink = style.outlineColor * Color{1, 1, 1, color.a * color.a * color.a};

    QuadMaker maker(pixelsPerUnit);
    // The shadow grows by the outline's width, so that it has the shape of the outlined text.
    if (style.shadow != 0)
        maker.Add(layout, {.grow = outline, .drop = style.shadow, .color = ink});
    if (outline > 0)
        maker.Add(layout, {.grow = outline, .color = ink});
    maker.Add(layout, {.color = color, .takesTagColors = true});
    return std::move(maker.quads);
}

} // namespace Platform
