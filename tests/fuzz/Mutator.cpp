/*
 * Makes fuzz inputs by editing corpus texts. A call copies one entry, then repeatedly chooses a
 * piece of it and swaps that for nothing, a random byte, repeats of itself, a piece of a corpus
 * entry or a troublesome literal. The choices draw on one generator, so adding or reordering a
 * draw changes what a seed yields from there on.
 */
#include "fuzz/Mutator.h"

#include <algorithm>

namespace Testing {
namespace {

constexpr std::size_t MaxInputSize = 2048;

// clang-format off
constexpr std::string_view AwkwardTexts[] = {
    "0", "1", "-1", "-0.0", "0.5", "255", "1000", "2147483647", "2147483648", "-2147483648",
    "9223372036854775807", "-9223372036854775808", "18446744073709551616", "1e39", "1e308", "1e999",
    "1e-46", "nan", "inf", "null", "true", "false", "[]", "{}", "[null]", "\"\"", "\\u0000",
    "\\ud800", "\"", "\\", ",", ":", ";", "-", "%", "<", ">", "{", "}", "[", "]", "/*", "../", " ",
    "\t", "\n", "\r", {"\0", 1}, "\u00A0", "\uFEFF", "я", "\U0010FFFF", "\xED\xA0\x80", "\xF0\x9F"};
// clang-format on

} // namespace

std::string Mutator::Next() {
    std::string text = corpus[Below(corpus.size())];
    // One, two or four changes, each made on the result of the one before.
    for (int changes = 1 << Below(3); changes > 0; --changes) {
        const auto [start, size] = ChoosePiece(text);
        text.replace(start, size, ChooseReplacement(text.substr(start, size)));
    }
    return text.substr(0, MaxInputSize);
}

Mutator::Piece Mutator::ChoosePiece(std::string_view text) {
    constexpr std::string_view WordEnds = " \t\n\",:;=<>[]{}/?&";
    // The end itself may be chosen, which lets text be appended and keeps the limit above zero for
    // an empty text.
    const std::size_t at = Below(text.size() + 1);
    const auto between = [&](std::string_view ends, bool withEnds) {
        // With no delimiter before the position, npos + 1 wraps to 0, the start of the text.
        std::size_t start = text.substr(0, at).find_last_of(ends) + 1;
        std::size_t end = std::min(text.find_first_of(ends, at), text.size());
        // Takes in the delimiters where they exist: in "abc" with its quotes, position 2 first
        // gives 1 to 4, then 0 to 5.
        if (withEnds) {
            start -= start > 0;
            end += end < text.size();
        }
        return Piece{start, end - start};
    };
    switch (Below(8)) {
        case 0:
            return {at, 0};
        case 1:
            return {at, std::min(text.size() - at, std::size_t(1) << Below(6))};
        case 2:
            return between("\"", true);
        case 3:
            return between("\n", Below(2));
        default:
            return between(WordEnds, false);
    }
}

std::string Mutator::ChooseReplacement(const std::string& replaced) {
    switch (Below(8)) {
        case 0:
            return "";
        case 1:
            return {static_cast<char>(random())};
        case 2: {
            std::string repeated = replaced;
            // Two bytes grow to at most 256 in seven rounds. A round adds no more than
            // MaxInputSize bytes, which bounds the growth.
            for (std::size_t doublings = 1 + Below(7); doublings > 0; --doublings)
                repeated += repeated.substr(0, MaxInputSize);
            return repeated;
        }
        case 3:
        case 4: {
            const std::string& donor = corpus[Below(corpus.size())];
            const auto [start, size] = ChoosePiece(donor);
            return donor.substr(start, size);
        }
        default:
            return std::string(AwkwardTexts[Below(std::size(AwkwardTexts))]);
    }
}

} // namespace Testing
