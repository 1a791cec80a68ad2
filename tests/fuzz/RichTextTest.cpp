/*
 * Checks rich text on fuzzed markup in two ways: escaped text must come back unchanged, both as
 * content and as a link's value, and the layout of the parsed markup must keep its sizes, indices
 * and links within bounds.
 */
#include "fuzz/FuzzTest.h"
#include "platform/graphics/text/TextLayout.h"

namespace Testing {
namespace {

void ExpectEscapingToHold(const std::string& text) {
    const std::string escaped = RichText::Escape(text);
    EXPECT_EQ(RichText::Parse(escaped).PlainText(), RichText::Literal(text).PlainText());
    // Inside the quotes, an unescaped quote or bracket would end the value early and change the
    // link.
    EXPECT_THAT(RichText::Parse("<link=\"" + escaped + "\">").links, ElementsAre(text));
}

void ExpectSoundLayout(const RichText& text, const TextStyle& style, Vector2 boxSize) {
    const TextLayout layout(text, style, {Vector2(0), boxSize});
    const Vector2 size = layout.Bounds().Size();
    EXPECT_EQ(layout.Glyphs().size(), text.characters.size());
    // Testing the sum covers both sides, since an infinite or NaN part makes it non-finite too.
    EXPECT_TRUE(std::isfinite(size.x + size.y) && size.x >= 0 && size.y > 0);
    EXPECT_TRUE(style.minFontSize <= layout.FontSize() && layout.FontSize() <= style.fontSize);

    const Vector2 middle = layout.CaretAt(text.characters.size() / 2).min;
    EXPECT_LE(layout.IndexAt(middle), text.characters.size());
    // A step of one unit moves the point off the caret's corner.
    if (const std::optional<std::string> link = layout.LinkAt(middle + Vector2(1))) {
        EXPECT_THAT(text.links, Contains(*link));
    }
}

} // namespace

TEST_F(FuzzTest, RichText) {
    const struct {
        TextStyle style;
        Vector2 boxSize;
    } settings[] = {{{.minFontSize = 8}, {200, 80}},
                    {{.bold = false, .align = TextAlign::Right}, {0, 0}},
                    {{.wrap = false}, {300, 40}}};

    Fuzz([&](const std::string& markup) {
        ExpectEscapingToHold(markup);
        // The length picks the setting, so an input meets the same one on each run: 7 characters
        // give 7 % 3 = 1, the right-aligned text in an empty box.
        const auto& [style, boxSize] = settings[markup.size() % std::size(settings)];
        ExpectSoundLayout(RichText::Parse(markup), style, boxSize);
    });
}

} // namespace Testing
