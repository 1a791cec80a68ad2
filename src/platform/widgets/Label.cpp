/*
 * Measures, draws and hit-tests text through one cache that holds the parsed text, a few preferred
 * sizes and the latest layout. The methods that need any of these go through Cached, which
 * compares the inputs with its copies and starts again on a difference. Painting and hit-testing
 * share a layout as long as they ask for the same box.
 */
#include "platform/widgets/Label.h"

#include "platform/graphics/text/TextLayout.h"

namespace Platform {
namespace {

constexpr float SmallestFontSize = 10;
/// Fitting asks for the same few widths in every frame.
constexpr std::size_t WidthsRemembered = 4;

} // namespace

// The first three members are copies of the inputs and serve as the key. They must stay ahead of
// the parsed text, whose initialiser reads them in declaration order.
struct Label::Cache {
    std::string text;
    bool markup;
    TextStyle style;

    RichText parsed = markup ? RichText::Parse(text) : RichText::Literal(text);
    std::map<float, Vector2> sizeByWidth;
    std::optional<Rect> box;
    TextLayout layout;
};

void Label::Describe(TypeBuilder<Label>& type) {
    type.Base<Graphic>()
        .Base<TextStyle>()
        .Field("text", &Label::text)
        .Field("markup", &Label::markup)
        .Method("SetText", &Label::SetText);
}

Label::Label() : Graphic(false), TextStyle{.minFontSize = SmallestFontSize} {}

// Defined here because destroying the cache needs its complete type.
Label::~Label() = default;

std::string Label::PlainText() const {
    return Cached().parsed.PlainText();
}

std::optional<std::string> Label::LinkAt(Vector2 pixel) const {
    const Placement placement = Placement::Of(Owner());
    return LayOut(placement.rect).LinkAt(placement.ToLocal(pixel));
}

float Label::PreferredWidth() const {
    // Unlimited width leaves no reason to wrap, so this is the unwrapped width.
    return PreferredSize(std::numeric_limits<float>::infinity()).x;
}

float Label::PreferredHeight(float width) const {
    return PreferredSize(width).y;
}

void Label::Paint(Painter& painter, const Placement& placement, Color tint) const {
    LayOut(placement.rect)
        .Paint(painter, placement.toScreen, placement.canvasScale, GetColor() * tint);
}

std::vector<Rect> Label::HitAreas(const Rect& rect) const {
    std::vector<Rect> areas = Graphic::HitAreas(rect);
    // Text without links needs no layout here.
    if (Cached().parsed.links.empty())
        return areas;
    for (const TextLayout::Glyph& glyph : LayOut(rect).Glyphs()) {
        if (glyph.character.link != RichCharacter::NoLink)
            areas.push_back(glyph.Cell());
    }
    return areas;
}

Label::Cache& Label::Cached() const {
    const TextStyle& style = *this;
    // Comparing values also catches fields that were set without a setter. A rebuild ends the life
    // of references returned earlier.
    if (!cache || cache->text != text || cache->markup != markup || cache->style != style)
        cache.reset(new Cache{text, markup, style});
    return *cache;
}

Vector2 Label::PreferredSize(float width) const {
    Cache& cached = Cached();
    if (const auto known = cached.sizeByWidth.find(width); known != cached.sizeByWidth.end())
        return known->second;
    if (cached.sizeByWidth.size() == WidthsRemembered)
        cached.sizeByWidth.clear();
    // With a little to spare, or rounding would make a fitted text wrap or shrink.
    const Vector2 size = TextLayout::PreferredSize(cached.parsed, *this, width) + 0.5f;
    // A measured 41.2 becomes 41.7 and then 42, while 41.6 becomes 42.1 and then 43.
    return cached.sizeByWidth[width] = glm::ceil(size);
}

const TextLayout& Label::LayOut(const Rect& box) const {
    Cache& cached = Cached();
    // The exchange stores the new box while comparing the old one; a fresh cache has none, so it
    // always lays out.
    if (std::exchange(cached.box, box) != box)
        cached.layout = TextLayout(cached.parsed, *this, box);
    return cached.layout;
}

} // namespace Platform
