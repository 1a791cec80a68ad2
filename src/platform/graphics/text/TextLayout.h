#pragma once

#include "platform/graphics/text/RichText.h"
#include "platform/graphics/text/TextStyle.h"

#include <span>

namespace Platform {

class Painter;

/// A text set in a box, in the box's units with y up. Making one needs no graphics device; keep it
/// until the text, the style or the box changes.
class TextLayout {
public:
    struct Glyph {
        RichCharacter character;
        /// Where it starts, on the baseline.
        Vector2 pen{0};
        float size = 0, advance = 0;

        /// The room that it takes in its line.
        Rect Cell() const;
    };

    TextLayout() = default;
    /// Lines break at spaces and hyphens, and inside a word only when it is wider than the box.
    TextLayout(const RichText& text, const TextStyle& style, const Rect& box);

    /// The size that the text wants at its full font size, wrapped at `width` if the style wraps.
    static Vector2 PreferredSize(const RichText& text, const TextStyle& style,
                                 float width = std::numeric_limits<float>::infinity());

    /// Around all lines; it may reach out of the box.
    const Rect& Bounds() const { return bounds; }
    /// After any shrinking.
    float FontSize() const { return style.fontSize; }
    const TextStyle& Style() const { return style; }
    int LineCount() const { return lineCount; }
    /// One for each character, white space included.
    std::span<const Glyph> Glyphs() const { return glyphs; }

    /// The value of the link tag under the point.
    std::optional<std::string> LinkAt(Vector2 point) const;
    /// A line with no width before the character at `index`, or at the end for an index past it.
    Rect CaretAt(std::size_t index) const;
    /// The caret index nearest to the point.
    std::size_t IndexAt(Vector2 point) const;

    /// `toScreen` leads to the painter's pixels. `pixelsPerUnit` is its scale at rest, such as the
    /// canvas's: glyphs are made for that, and only stretched while an animation scales the text.
    /// `color` fills the characters that no tag colours, and its alpha fades everything.
    void Paint(Painter& painter, const glm::mat3x2& toScreen, float pixelsPerUnit,
               const Color& color) const;

private:
    TextStyle style;
    /// Where a further character would go.
    Glyph end;
    std::vector<Glyph> glyphs;
    std::vector<std::string> links;
    Rect bounds;
    int lineCount = 0;
};

} // namespace Platform
