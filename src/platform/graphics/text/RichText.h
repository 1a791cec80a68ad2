#pragma once

#include "platform/base/Math.h"

#include <string>
#include <vector>

namespace Platform {

/// One character, with what the tags around it ask for.
struct RichCharacter {
    static constexpr int NoLink = -1;

    char32_t code = 0;
    bool bold = false, italic = false, underline = false;
    std::optional<Color> color;
    /// It is `scale` times `size`, which is the whole text's size when absent.
    std::optional<float> size;
    float scale = 1;
    /// An index into RichText::links.
    int link = NoLink;
};

/// Text with its markup worked out. The tags are
///
///     <b> <i> <u> <color=#RRGGBB> <color=red> <size=40> <size=80%> <link=id> <br>
///
/// each ended by its `</name>`; values may be quoted. "&lt;", "&gt;", "&quot;" and "&amp;" stand
/// for their characters. Whatever is not a sound tag is shown as it stands, so no input can fail.
struct RichText {
    static RichText Parse(std::string_view markup);
    /// Every character as it stands.
    static RichText Literal(std::string_view text);
    /// Makes a player's or a server's text safe to put inside markup, or in a tag's value.
    static std::string Escape(std::string_view text);

    /// What is shown, without its tags.
    std::string PlainText() const;

    std::vector<RichCharacter> characters;
    std::vector<std::string> links;
};

} // namespace Platform
