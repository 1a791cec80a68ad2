/*
 * Follows text from markup to pixels. RichText::Parse turns markup into characters with styles,
 * TextLayout breaks them into lines within a box and answers questions about carets and links, and
 * painting takes glyph pictures from the shared GlyphAtlas. The first tests need no engine; the
 * fixture starts one for the others and gives them a style to adjust before they lay out text.
 */
#include "platform/graphics/Graphics.h"
#include "platform/graphics/RegisterTypes.h"
#include "platform/graphics/text/GlyphAtlas.h"
#include "platform/graphics/text/TextLayout.h"
#include "platform/graphics/text/TextQuads.h"
#include "support/EngineTest.h"

#include <random>

namespace Testing {

TEST(RichTextTest, ShowsWhateverIsNoSoundTag) {
    // Tags with bad values, ends without a start and unclosed brackets stay as text. Entities are
    // decoded a single time, so an escaped entity shows as an entity, and a byte that is not UTF-8
    // becomes U+FFFD.
    const std::pair<const char*, const char*> cases[] = {
        {"<B>a</b><br><color='red'>б</color>", "a\nб"},
        {"1 < 2 <b>and</b> 3 > 2", "1 < 2 and 3 > 2"},
        {"</b><color=#12><size=-1><size=nan><x><><b", "</b><color=#12><size=-1><size=nan><x><><b"},
        {"&lt;b&gt; &amp;lt; R&D \xFF", "<b> &lt; R&D \uFFFD"}};
    for (const auto& [markup, shown] : cases)
        EXPECT_EQ(RichText::Parse(markup).PlainText(), shown);
}

TEST(RichTextTest, EachTagEndsOnlyItsOwnStyle) {
    // The underline ends while the blue begun within it goes on, so closing the newest style would
    // be wrong: c is blue without a line, d is red again and e has no colour.
    const auto text = RichText::Parse("<color=#FF0000><u>a<color=#0000FF>b</u>c</color>d</color>e");
    const Color red{1, 0, 0}, blue{0, 0, 1};
    std::vector<std::pair<std::optional<Color>, bool>> styles;
    for (const RichCharacter& character : text.characters)
        styles.emplace_back(character.color, character.underline);
    EXPECT_EQ(styles, (decltype(styles){
                          {red, true}, {blue, true}, {blue, false}, {red, false}, {{}, false}}));
}

class TextTest : public EngineTest {
protected:
    TextTest() { RegisterGraphicsTypes(GetTypes()); }

    static std::vector<std::string> Lines(const TextLayout& layout) {
        std::map<float, RichText> lines;
        // Negated heights sort the top line first, since y grows upwards. Glyphs of one line must
        // have exactly the same pen height to be gathered together.
        for (const TextLayout::Glyph& glyph : layout.Glyphs())
            lines[-glyph.pen.y].characters.push_back(glyph.character);
        std::vector<std::string> texts;
        for (const auto& [height, line] : lines)
            texts.push_back(line.PlainText());
        return texts;
    }

    Vector2 SizeOf(const char* text) const {
        return TextLayout::PreferredSize(RichText::Parse(text), style);
    }

    /// Around the pixels of that colour in a new frame; none when there are none.
    std::optional<Rect> DrawAndFind(Color color) {
        engine->RunFrame(true);
        const Bitmap frame = Service<Graphics>().ReadPixels();
        std::optional<Rect> area;
        for (int i = 0; i < frame.width * frame.height; ++i) {
            const Vector2 at(i % frame.width, i / frame.width);
            // The match is exact, so smoothed edge pixels do not count. The corners are the
            // outermost pixels themselves, and one pixel alone gives a size of 0.
            if (frame.At(i % frame.width, i / frame.width) == color)
                area = area ? Rect{glm::min(area->min, at), glm::max(area->max, at)} : Rect{at, at};
        }
        return area;
    }

    TextStyle style;
};

TEST_F(TextTest, WrapsAtSpacesAndHyphensAndSplitsOnlyOverlongWords) {
    // The box holds four digits and a space. Spaces at a line's end may hang over its edge, as the
    // two in the first case do, and a hyphen that starts a word is no place to break after.
    const Rect box{{0, 0}, SizeOf("00 00")};
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"00 00  00", {"00 00  ", "00"}},
        {"0\n\n0", {"0\n", "\n", "0"}},
        {"000-000", {"000-", "000"}},
        {"000 -00", {"000 ", "-00"}},
        {"000000", {"0000", "00"}}};
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(Lines({RichText::Parse(text), style, box}), lines);
}

TEST_F(TextTest, ShrinksAWordRatherThanSplitItButKeepsItsLeastSize) {
    const RichText text = RichText::Parse("Достижения");
    style.minFontSize = 10;
    const float width = SizeOf("Достижения").x;
    const TextLayout half(text, style, {{0, 0}, {width / 2, 500}});
    EXPECT_EQ(half.LineCount(), 1);
    // Half the width asks for half the font size, so the style's own size is about 32. The box of
    // 1 x 1 would need far less than 10, and there the text overflows instead.
    EXPECT_NEAR(half.FontSize(), 16, 0.2);
    EXPECT_EQ(TextLayout(text, style, {{0, 0}, {1, 1}}).FontSize(), 10);
}

TEST_F(TextTest, FindsLinksAndCaretsWhereTheTextIsAligned) {
    style.align = TextAlign::Right;
    style.verticalAlign = VerticalAlign::Top;
    const std::string url = "https://a.example/?b=\"<1>\"&c";
    const TextLayout layout(
        RichText::Parse("first\nsee <link=\"" + RichText::Escape(url) + "\">this</link>"), style,
        {{0, 0}, {400, 300}});
    EXPECT_NEAR(glm::distance(layout.Bounds().max, Vector2(400, 300)), 0, 0.01);
    EXPECT_EQ(layout.LinkAt({390, 240}), url);
    EXPECT_EQ(layout.LinkAt({390, 280}), std::nullopt);
    EXPECT_NEAR(layout.CaretAt(99).min.x, 400, 0.01);
    // The nudge by 1 moves the point off the caret itself. The newline makes this strict: index 5
    // is the end of the first line and index 6 the start of the second.
    for (std::size_t index = 0; index <= layout.Glyphs().size(); ++index)
        EXPECT_EQ(layout.IndexAt(layout.CaretAt(index).Center() + 1.f), index);
}

TEST_F(TextTest, SurvivesRandomMarkupAndEscapesIt) {
    const char* pieces[] = {"<",  ">",    "</",     "b>",  "u>",   "size=", "999", "%", "link=",
                            "\"", "&lt;", "color=", "red", "<br>", "я",     "漢",  " ", "\n"};
    // The fixed seed gives the same texts in each run, so a failure can be repeated.
    std::mt19937 random(1);
    style.minFontSize = 8;
    for (int round = 0; round < 300; ++round) {
        std::string text;
        for (int count = random() % 30; count > 0; --count)
            text += pieces[random() % std::size(pieces)];
        const TextLayout layout(RichText::Parse(text), style, {{0, 0}, Vector2(random() % 99)});
        EXPECT_LE(layout.IndexAt({5, 5}), layout.Glyphs().size());
        EXPECT_EQ(RichText::Parse(RichText::Escape(text)).PlainText(), text);
    }
}

TEST_F(TextTest, PaintsTheFillInsideItsOutlineAndPopsWithoutNewGlyphs) {
    GetScreen().width = GetScreen().height = 120;
    style.outlineColor = {0, 0, 1};
    const TextLayout layout(RichText::Parse("<color=#FF0000>Ж漢"), style, {});
    float scale = 1;
    Service<Graphics>().overlay.Add([&](Painter& painter) {
        // The matrix puts the layout's origin at pixel (60, 60) and flips y, which grows upwards
        // in a layout and downwards on the screen.
        layout.Paint(painter, {scale, 0, 0, -scale, 60, 60}, 1, {});
    });
    const Rect fill = DrawAndFind({1, 0, 0}).value(), outline = DrawAndFind({0, 0, 1}).value();
    EXPECT_NEAR(outline.Size().y - fill.Size().y, 2 * style.outline * style.fontSize, 2);
    EXPECT_LT(glm::distance(fill.Center(), Vector2(60)), 4);
    EXPECT_EQ(MakeTextQuads(layout, 1, {}).size(), 4) << "a missing character has a box";

    const std::size_t glyphs = Service<GlyphAtlas>().GlyphCount();
    scale = 1.5f;
    EXPECT_NEAR(DrawAndFind({1, 0, 0}).value().Size().x, fill.Size().x * 1.5, 3);
    // The same glyphs were stretched to the new scale, so an animated size does not fill the
    // atlas.
    EXPECT_EQ(Service<GlyphAtlas>().GlyphCount(), glyphs);
}

TEST_F(TextTest, FullAtlasServesTheFrameAndThenStartsAfresh) {
    GlyphAtlas& atlas = Service<GlyphAtlas>();
    const Texture* first = atlas.Get({U'W', true, 20}).texture;
    for (int size = 600; atlas.PageCount() <= GlyphAtlas::PagesKept; ++size)
        ASSERT_TRUE(atlas.Get({U'W', true, size}).texture);
    // Going over PagesKept must not drop pages within a frame, because quads made earlier in it
    // may still point to their textures. The next Step clears them, and the glyph asked for again
    // then sits on a single page.
    EXPECT_EQ(atlas.Get({U'W', true, 20}).texture, first);
    Step();
    EXPECT_TRUE(atlas.Get({U'W', true, 20}).texture);
    EXPECT_EQ(atlas.PageCount(), 1);
}

TEST_F(TextTest, WorldTextReadsFromLeftToRightAndFadesOutFarAway) {
    GetScreen().width = GetScreen().height = 120;
    LoadObjects(R"({"name": "Eye", "components": {"Camera": {}}}, {"name": "Sign",
        "position": [0, 0, 2], "components": {"WorldText": {"text": ".  ", "color": "#FF0000",
                                                            "fontSize": 2, "align": "Left"}}})");
    const Vector2 dot = DrawAndFind({1, 0, 0}).value().Center();
    // The text starts at the middle of the screen, so a mirrored dot would be left of 60. It sits
    // on the baseline, and upside down it would be above 60.
    EXPECT_GT(dot.x, 60);
    EXPECT_GT(dot.y, 60);
    Find("Sign")->GetTransform().SetPosition({0, 0, 400});
    engine->RunFrame(true);
    EXPECT_EQ(Service<Graphics>().Statistics().triangles, 0);
}

} // namespace Testing
