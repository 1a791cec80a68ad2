/*
 * Turns markup into a flat list of styled characters. The parser cuts its input into pieces at
 * angle brackets: a valid tag changes the current style, and any other piece is unescaped, decoded
 * and stamped with that style. Each opened tag saves the style before it on a stack for its name,
 * from which the closing tag restores its own part.
 */
#include "platform/graphics/text/RichText.h"

#include "platform/base/Text.h"

#include <map>

namespace Platform {
namespace {

struct Entity {
    std::string_view name;
    char character;
};

// The ampersand must come first, as Escape replaces in this order. With it last, "<" would become
// "&lt;" and then "&amp;lt;".
constexpr Entity Entities[] = {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}};

constexpr std::pair<std::string_view, std::string_view> NamedColors[] = {
    {"white", "#FFFFFF"},  {"black", "#000000"},  {"grey", "#A0A4B8"},  {"red", "#FF5252"},
    {"orange", "#FF9A2E"}, {"yellow", "#FFD83D"}, {"green", "#6BDB4F"}, {"blue", "#4FB2FF"},
    {"purple", "#B07BFF"}, {"pink", "#FF83B5"}};

constexpr float LargestSize = 1000;

// Makes one pass from left to right, so what an entity yields is not read again: "&amp;lt;" gives
// "&lt;" and not "<".
std::string Unescape(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        const Entity* entity = std::ranges::find_if(
            Entities, [&](const Entity& each) { return text.starts_with(each.name); });
        const bool found = entity != std::end(Entities);
        plain += found ? entity->character : text.front();
        text.remove_prefix(found ? entity->name.size() : 1);
    }
    return plain;
}

std::string_view Unquote(std::string_view value) {
    // The length is tested first because front() needs a character, and so that a lone quote does
    // not count as both ends.
    const bool quoted = value.size() >= 2 && value.front() == value.back() &&
                        (value.front() == '"' || value.front() == '\'');
    return quoted ? value.substr(1, value.size() - 2) : value;
}

std::optional<Color> ParseColor(std::string_view value) {
    for (const auto& [name, hex] : NamedColors) {
        if (Text::EqualsIgnoreCase(name, value))
            return Color::Parse(hex);
    }
    return Color::Parse(value);
}

class Parser {
public:
    RichText Parse(std::string_view markup) {
        while (!markup.empty()) {
            // The search starts at 1, so a piece has at least one character and the loop advances.
            // "1 < 2 <b>" is cut into "1 ", "< 2 " and "<b>"; the second meets a "<" before any
            // ">", so it is text.
            const std::size_t end = markup.find_first_of("<>", 1);
            const bool isTag = markup.front() == '<' && end != markup.npos && markup[end] == '>' &&
                               ApplyTag(markup.substr(1, end - 1));
            // A refused tag leaves its ">" to start the next piece, which is text as well. With no
            // further bracket `end` is npos, and the piece is all that remains.
            const std::string_view piece = markup.substr(0, isTag ? end + 1 : end);
            if (!isTag)
                Append(Unescape(piece));
            markup.remove_prefix(piece.size());
        }
        return std::move(text);
    }

private:
    void Append(std::string_view plain) {
        for (const char32_t code : Text::DecodeUtf8(plain))
            text.characters.emplace_back(style).code = code;
    }

    bool ApplyTag(std::string_view tag) {
        if (tag.starts_with('/'))
            return Close(Text::ToLower(tag.substr(1)));

        const std::size_t equals = tag.find('=');
        const std::string name = Text::ToLower(tag.substr(0, equals));
        if (name == "br") {
            Append("\n");
            return true;
        }
        // Taken before Open changes the style. An Open that fails leaves the style alone, so there
        // is nothing to undo or to push.
        const RichCharacter before = style;
        if (!(equals == tag.npos ? Open(name) : Open(name, Unquote(tag.substr(equals + 1)))))
            return false;
        opened[name].push_back(before);
        return true;
    }

    bool* Flag(std::string_view name, RichCharacter& of) {
        return name == "b"   ? &of.bold
               : name == "i" ? &of.italic
               : name == "u" ? &of.underline
                             : nullptr;
    }

    bool Open(std::string_view name) {
        bool* flag = Flag(name, style);
        return flag && (*flag = true);
    }

    bool Open(std::string_view name, std::string_view value) {
        if (name == "color")
            return OpenColor(value);
        if (name == "size")
            return OpenSize(value);
        if (name != "link")
            return false;
        style.link = static_cast<int>(text.links.size());
        text.links.push_back(Unescape(value));
        return true;
    }

    bool OpenColor(std::string_view value) {
        const std::optional<Color> color = ParseColor(value);
        if (color)
            style.color = color;
        return color.has_value();
    }

    bool OpenSize(std::string_view value) {
        const bool percent = value.ends_with('%');
        // `percent` counts as 1 here and cuts off the sign. What is not a number becomes 0, which
        // the range refuses.
        const float number = Text::ParseFloat(value.substr(0, value.size() - percent)).value_or(0);
        if (!(number >= 1 && number <= LargestSize))
            return false;
        // A percentage is of the whole text's size, not of an enclosing tag's: 50% inside a size
        // of 40 clears the 40 and sets a scale of 0.5.
        style.size = percent ? std::nullopt : std::optional(number);
        style.scale = percent ? number / 100 : 1;
        return true;
    }

    /// Restores only what that tag changed, so tags need not nest.
    bool Close(const std::string& name) {
        const auto stack = opened.find(name);
        if (stack == opened.end() || stack->second.empty())
            return false;
        // In "<b><i>x</b>y</i>" the first closing tag resets bold and leaves y italic. The
        // reference points into the stack, so the pop has to come last.
        RichCharacter& before = stack->second.back();
        if (bool* flag = Flag(name, style)) {
            *flag = *Flag(name, before);
        } else if (name == "color") {
            style.color = before.color;
        } else if (name == "size") {
            style.size = before.size;
            style.scale = before.scale;
        } else {
            // Only tags that Open accepted are in `opened`, so what is left here is a link.
            style.link = before.link;
        }
        stack->second.pop_back();
        return true;
    }

    RichText text;
    RichCharacter style;
    /// By tag name, the style before each tag that is still open.
    std::map<std::string, std::vector<RichCharacter>> opened;
};

} // namespace

RichText RichText::Parse(std::string_view markup) {
    return Parser().Parse(markup);
}

RichText RichText::Literal(std::string_view text) {
    RichText literal;
    for (const char32_t code : Text::DecodeUtf8(text))
        literal.characters.push_back({code});
    return literal;
}

std::string RichText::Escape(std::string_view text) {
    std::string escaped(text);
    for (const Entity& entity : Entities)
        escaped = Text::Replace(escaped, {&entity.character, 1}, entity.name);
    return escaped;
}

std::string RichText::PlainText() const {
    std::u32string codes;
    for (const RichCharacter& character : characters)
        codes += character.code;
    return Text::EncodeUtf8(codes);
}

} // namespace Platform
