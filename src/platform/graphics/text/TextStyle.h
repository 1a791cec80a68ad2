#pragma once

#include "platform/base/reflection/Reflection.h"

namespace Platform {

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// How a text is set. A component that shows text names this as a base, and so has these fields.
struct TextStyle {
    static void Describe(TypeBuilder<TextStyle>& type);

    /// The height of the font's em, in the units of the text's box.
    float fontSize = 32;
    /// Above 0, a text that overflows its box shrinks until it fits, but no further than this.
    float minFontSize = 0;
    bool bold = true;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = true;
    /// Times the usual distance between lines.
    float lineSpacing = 1;

    /// In ems; 0 for none.
    float outline = 0.09f;
    /// The shadow has this colour too.
    Color outlineColor{0.153f, 0.141f, 0.29f};
    /// How far below the text its shadow lies, in ems; 0 for none.
    float shadow = 0;

    bool operator==(const TextStyle&) const = default;
};

} // namespace Platform
