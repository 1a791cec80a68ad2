/*
 * Breaks a text into lines at a font size that suits the box, then places every glyph in the box's
 * units. Measuring fills in sizes and advances, line breaking gives pens relative to each line's
 * start, and the constructor shifts them by the alignment. An extra glyph for the end of the text
 * goes through all these steps and is then kept apart for the caret. Carets, links and painting
 * read the finished glyphs.
 */
#include "platform/graphics/text/TextLayout.h"

#include "platform/graphics/Painter.h"
#include "platform/graphics/text/Font.h"
#include "platform/graphics/text/TextQuads.h"
#include "platform/scene/Engine.h"

namespace Platform {
namespace {

using Glyph = TextLayout::Glyph;

/// Forgives rounding, so that a text fits a box of its own preferred size.
constexpr float Slack = 0.001f;
constexpr int ShrinkSteps = 8;

// Takes in every control code, also the newline and the 0 of the end glyph, so none of them widens
// a line.
bool IsSpace(char32_t code) {
    return code <= U' ';
}

struct Line {
    std::size_t begin = 0, end = 0;
    /// Without the spaces at its end.
    float width = 0;
    /// Of its largest character.
    float size = 0;
    /// Below the top of the text.
    float baseline = 0;
};

/// A text broken into lines at one font size. Its last glyph stands for the end of the text.
class Paragraphs {
public:
    Paragraphs(const RichText& text, const TextStyle& style, float fontSize, float width)
        : fontSize(fontSize) {
        Measure(text, style);
        // Each line takes at least one glyph, so the loop ends. The end glyph makes an empty text
        // one line, and gives "a\n" a second, empty one where the caret can stand.
        for (std::size_t begin = 0; begin < glyphs.size(); begin = lines.back().end)
            AddLine(begin, style.wrap ? FindBreak(begin, width) : FindNewline(begin), style);
    }

    bool Fits(Vector2 room) const {
        return !splitsWord && size.x <= room.x + Slack && size.y <= room.y + Slack;
    }

    float fontSize;
    std::vector<Glyph> glyphs;
    std::vector<Line> lines;
    Vector2 size{0};

private:
    void Measure(const RichText& text, const TextStyle& style) {
        Font& font = Service<Font>();
        // Sizes set by tags shrink in proportion: when a style's 32 is tried at 16, a tag's 40
        // becomes 20.
        const float shrink = style.fontSize > 0 ? fontSize / style.fontSize : 1;
        glyphs.reserve(text.characters.size() + 1);
        for (const RichCharacter& character : text.characters) {
            Glyph& glyph = glyphs.emplace_back(Glyph{character});
            glyph.character.bold |= style.bold;
            glyph.size = character.size.value_or(style.fontSize) * character.scale * shrink;
            // A tab is as wide as a space; other control codes keep an advance of 0.
            const char32_t code = character.code == U'\t' ? U' ' : character.code;
            if (code >= U' ')
                glyph.advance = font.Advance(code, glyph.character.bold) * glyph.size;
        }
        glyphs.push_back({.size = fontSize});
    }

    std::size_t FindNewline(std::size_t begin) const {
        while (begin < glyphs.size() && glyphs[begin++].character.code != U'\n') {
        }
        return begin;
    }

    // Returns where the next line begins. With advances of 10 and a width of 35, "ab cd" reaches
    // 40 at the c and breaks at index 3, which leaves "ab " with a line width of 20. Spaces may
    // hang over the edge, as they are not tested against it.
    std::size_t FindBreak(std::size_t begin, float width) {
        std::size_t wordStart = begin;
        float pen = 0;
        for (std::size_t i = begin; i < glyphs.size(); ++i) {
            const char32_t code = glyphs[i].character.code;
            if (code == U'\n')
                return i + 1;
            pen += glyphs[i].advance;
            // `i > begin` keeps one glyph on the line even where the width has no room for it.
            if (!IsSpace(code) && pen > width + Slack && i > begin) {
                splitsWord |= wordStart == begin;
                return wordStart > begin ? wordStart : i;
            }
            // A hyphen at the start of a word, as in "-5", stays with what follows.
            const bool joinsWords = code == U'-' && i > wordStart;
            if (IsSpace(code) || joinsWords)
                wordStart = i + 1;
        }
        return glyphs.size();
    }

    void AddLine(std::size_t begin, std::size_t end, const TextStyle& style) {
        Line line{begin, end};
        float pen = 0;
        for (Glyph& glyph : std::span(glyphs).subspan(begin, end - begin)) {
            glyph.pen.x = std::exchange(pen, pen + glyph.advance);
            if (!IsSpace(glyph.character.code)) {
                line.width = pen;
                line.size = std::max(line.size, glyph.size);
            }
        }
        // A line of white space alone takes its height from its first glyph.
        if (line.size == 0)
            line.size = glyphs[begin].size;

        line.baseline = line.size * Font::Ascent;
        if (!lines.empty()) {
            // The step from the last baseline to this one: the descent above plus the ascent here.
            // The first line has no such step, so the spacing does not move it.
            const float usual = lines.back().size * Font::Descent + line.baseline;
            line.baseline = lines.back().baseline + usual * style.lineSpacing;
        }
        size = {std::max(size.x, line.width), line.baseline + line.size * Font::Descent};
        lines.push_back(line);
    }

    bool splitsWord = false;
};

/// At the largest allowed size that fits, else at the smallest.
Paragraphs ShrinkToFit(const RichText& text, const TextStyle& style, Vector2 room) {
    Paragraphs best(text, style, style.fontSize, room.x);
    if (best.Fits(room) || style.minFontSize <= 0 || style.minFontSize >= style.fontSize)
        return best;

    // From here on `best` either fits or is the smallest size, and `tooLarge` is a size that did
    // not fit. Eight halvings leave 1/256 of the gap: between 16 and 32 the first trial is at 24,
    // and the last gap is 0.0625.
    best = Paragraphs(text, style, style.minFontSize, room.x);
    float tooLarge = style.fontSize;
    for (int step = 0; step < ShrinkSteps; ++step) {
        Paragraphs trial(text, style, (best.fontSize + tooLarge) / 2, room.x);
        if (trial.Fits(room))
            best = std::move(trial);
        else
            tooLarge = trial.fontSize;
    }
    return best;
}

} // namespace

Rect TextLayout::Glyph::Cell() const {
    return {pen - Vector2(0, size * Font::Descent), pen + Vector2(advance, size * Font::Ascent)};
}

TextLayout::TextLayout(const RichText& text, const TextStyle& textStyle, const Rect& box)
    : style(textStyle), links(text.links) {
    Paragraphs set = ShrinkToFit(text, style, box.Size());
    style.fontSize = set.fontSize;
    lineCount = static_cast<int>(set.lines.size());
    glyphs = std::move(set.glyphs);

    // The share of the spare room that lies to the left of a line, and above the text.
    const float left = static_cast<float>(style.align) / 2;
    const float above = static_cast<float>(style.verticalAlign) / 2;
    // Negative when the text overflows; a centred text then spills over equally on both sides.
    const Vector2 spare = box.Size() - set.size;
    const float top = box.max.y - spare.y * above;
    bounds.min = {box.min.x + spare.x * left, top - set.size.y};
    bounds.max = bounds.min + set.size;

    for (const Line& line : set.lines) {
        // Each line is aligned by its own width: one of 60, centred in a box 100 wide, starts 20
        // from the left.
        const Vector2 start{box.min.x + (box.Size().x - line.width) * left, top - line.baseline};
        for (std::size_t i = line.begin; i < line.end; ++i)
            glyphs[i].pen += start;
    }
    // Taken after the loop, which has placed this glyph too. Without it `glyphs` has one entry for
    // each character.
    end = glyphs.back();
    glyphs.pop_back();
}

Vector2 TextLayout::PreferredSize(const RichText& text, const TextStyle& style, float width) {
    return Paragraphs(text, style, style.fontSize, width).size;
}

std::optional<std::string> TextLayout::LinkAt(Vector2 point) const {
    for (const Glyph& glyph : glyphs) {
        if (glyph.character.link != RichCharacter::NoLink && glyph.Cell().Contains(point))
            return links.at(glyph.character.link);
    }
    return std::nullopt;
}

Rect TextLayout::CaretAt(std::size_t index) const {
    Rect caret = (index < glyphs.size() ? glyphs[index] : end).Cell();
    caret.max.x = caret.min.x;
    return caret;
}

std::size_t TextLayout::IndexAt(Vector2 point) const {
    // Pairs compare by their first part, so the nearest line counts before the nearest caret
    // within it. On a tie the earlier index stays.
    const auto distance = [&](std::size_t index) {
        const Rect caret = CaretAt(index);
        const float offLine = std::max({caret.min.y - point.y, point.y - caret.max.y, 0.f});
        return std::pair(offLine, std::abs(point.x - caret.min.x));
    };
    std::size_t nearest = 0;
    for (std::size_t index = 1; index <= glyphs.size(); ++index) {
        if (distance(index) < distance(nearest))
            nearest = index;
    }
    return nearest;
}

void TextLayout::Paint(Painter& painter, const glm::mat3x2& toScreen, float pixelsPerUnit,
                       const Color& color) const {
    // Only the offset is rounded, so that pens on the layout's pixel grid also meet the screen's.
    const glm::mat3x2 toWholePixels(toScreen[0], toScreen[1], glm::round(toScreen[2]));
    for (TextQuad& quad : MakeTextQuads(*this, pixelsPerUnit, color)) {
        for (Vector2& corner : quad.corners)
            corner = toWholePixels * Vector3(corner, 1);
        painter.DrawQuad(quad.corners, quad.color, quad.texture, quad.uv);
    }
}

} // namespace Platform
