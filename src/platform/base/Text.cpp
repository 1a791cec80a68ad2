/*
 * Searches, splits, fills, converts and encodes text held as bytes. The number parsers trim, drop
 * a leading plus and then demand through ParseWhole that the rest is used up. Format and UrlDecode
 * use the same helper for their digits, so malformed placeholders and escapes fall back to plain
 * text. DecodeUtf8 calls TakeCharacter, which shortens the view by at least one byte a call, and
 * that is what ends the loop.
 */
#include "platform/base/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

namespace Platform::Text {
namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// An empty text, trailing characters and overflow all give none. The base is a pack because the
// floating-point overload of from_chars takes no integer base.
template <class Number, class... Base>
std::optional<Number> ParseWhole(std::string_view text, Base... base) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number, base...);
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // from_chars accepts no plus sign, so one is dropped here. In "+-5" it stays and makes the
    // parse fail; otherwise that would read as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    const std::optional<Number> number = ParseWhole<Number>(text);
    // from_chars reads "inf" and "nan" as floating-point values; these count as no number.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

/// Takes one character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    // Indexed by sequence length: a character below its entry was spelt with more bytes than it
    // needs, as in C0 80 for zero, and is refused.
    constexpr char32_t SmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length == 0)
        return lead;
    // Only the lead byte is gone here and at the failures below, so decoding resumes at the very
    // next byte.
    if (length == 1 || length > 4 || text.size() < length - 1)
        return ReplacementCharacter;

    // The mask strips the length marker. For C3 A9 the length is 2, the lead leaves 3, and 3 << 6
    // | 0x29 gives 0xE9.
    char32_t character = lead & (0x7F >> length);
    for (const char byte : text.substr(0, length - 1)) {
        if ((byte & 0xC0) != 0x80)
            return ReplacementCharacter;
        character = character << 6 | (byte & 0x3F);
    }
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    if (character < SmallestOfLength[length] || character > 0x10FFFF || isSurrogate)
        return ReplacementCharacter;
    text.remove_prefix(length - 1);
    return character;
}

} // namespace

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Space = " \t\n\v\f\r";
    // For an all-space text the search returns npos, so the cut is limited to the size; below,
    // npos + 1 wraps to 0 and the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(Space), text.size()));
    return text.substr(0, text.find_last_not_of(Space) + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        pieces.emplace_back(text.substr(0, end));
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

// Inserted text is not searched again, so `to` may contain `from`. An empty `from` would match at
// 0 forever without advancing, hence the check.
std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

// Arguments are appended unscanned, so braces in them stay literal. A brace that opens no valid
// placeholder is copied alone and the search resumes right after it: "{{0}" with "a" gives "{a".
std::string Format(std::string_view pattern, std::span<const std::string> arguments) {
    std::string result;
    for (std::size_t open; (open = pattern.find('{')) != pattern.npos;) {
        result += pattern.substr(0, open);
        pattern.remove_prefix(open + 1);
        const std::size_t close = pattern.find_first_not_of("0123456789");
        const auto index = ParseWhole<std::size_t>(pattern.substr(0, close));
        if (index && *index < arguments.size() && close != pattern.npos && pattern[close] == '}') {
            result += arguments[*index];
            pattern.remove_prefix(close + 1);
        } else {
            result += '{';
        }
    }
    return result.append(pattern);
}

std::string Format(std::string_view pattern, std::initializer_list<std::string> arguments) {
    return Format(pattern, std::span(arguments.begin(), arguments.size()));
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

std::optional<float> ParseGroupedFloat(std::string_view text) {
    text = Trim(text);
    const std::size_t wholeEnd = std::min(text.find_first_of(".eE"), text.size());
    const std::vector<std::string> groups = Split(text.substr(0, wholeEnd), ',');
    const auto isDigits = [](std::string_view part, std::size_t fewest, std::size_t most) {
        return part.size() >= fewest && part.size() <= most &&
               part.find_first_not_of("0123456789") == part.npos;
    };
    std::string_view lead = groups.front();
    if (lead.starts_with('+') || lead.starts_with('-'))
        lead.remove_prefix(1);
    // A comma brings in the grouping rules: one to three digits first, then exactly three in each
    // group. "-1,250.5" splits into "-1" and "250" and is parsed as "-1250.5". Without commas
    // ParseFloat alone decides.
    if (groups.size() > 1 && !isDigits(lead, 1, 3))
        return std::nullopt;
    for (std::size_t i = 1; i < groups.size(); ++i) {
        if (!isDigits(groups[i], 3, 3))
            return std::nullopt;
    }
    return ParseFloat(Join(groups, "").append(text.substr(wholeEnd)));
}

// Each byte is encoded by itself, so é becomes %C3%A9; the cast to unsigned keeps bytes above 7F
// from formatting as negative numbers.
std::string UrlEncode(std::string_view text) {
    std::string result;
    for (const char c : text) {
        const bool isLetter = Lower(c) >= 'a' && Lower(c) <= 'z';
        if (isLetter || Contains("0123456789-_.~", {&c, 1}))
            result += c;
        else
            result += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return result;
}

std::string UrlDecode(std::string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool isEscape = text[i] == '%' && i + 2 < text.size();
        if (const auto byte = ParseWhole<unsigned char>(text.substr(i + 1, isEscape ? 2 : 0), 16)) {
            result += static_cast<char>(*byte);
            i += 2;
        } else {
            result += text[i] == '+' ? ' ' : text[i];
        }
    }
    return result;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty())
        characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    constexpr unsigned LeadMarks[] = {0, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t character : characters) {
        // The comparisons count the bytes after the first: U+20AC passes two of them, so it
        // becomes E2 82 AC.
        const int trailing = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        text += static_cast<char>(LeadMarks[trailing] | character >> 6 * trailing);
        for (int i = trailing - 1; i >= 0; --i)
            text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
    }
    return text;
}

} // namespace Platform::Text
