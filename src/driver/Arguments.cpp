/*
 * Takes a command line apart from the left and converts its words. It holds only a view, so the
 * text passed in must outlive the object. A word is removed before it is checked, so a refused one
 * is gone.
 */
#include "driver/Arguments.h"

#include "platform/base/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace Vaultrix {

using namespace Platform;

Arguments::Arguments(std::string_view line) : rest(Text::Trim(line)) {}

std::string Arguments::Word() {
    if (IsEmpty())
        throw UsageError("a word is missing");
    // With no space left, find gives npos and substr takes the whole rest. From "move 3 4" the
    // word is "move", and "3 4" remains.
    const std::string_view word = rest.substr(0, rest.find(' '));
    rest = Text::Trim(rest.substr(word.size()));
    return std::string(word);
}

int Arguments::Choice(std::initializer_list<std::string_view> choices) {
    const std::string word = Word();
    const auto chosen = std::ranges::find(choices, word);
    if (chosen == choices.end())
        throw UsageError(fmt::format("\"{}\" is not a choice", word));
    return static_cast<int>(chosen - choices.begin());
}

int Arguments::Integer(int min) {
    const std::string word = Word();
    if (const std::optional<int> number = Text::ParseInt(word); number && *number >= min)
        return *number;
    throw UsageError(fmt::format("\"{}\" is not a whole number from {} up", word, min));
}

double Arguments::Number(double min, double max) {
    const std::string word = Word();
    if (const auto number = Text::ParseDouble(word); number && *number >= min && *number <= max)
        return *number;
    throw UsageError(fmt::format("\"{}\" is not a number from {} to {}", word, min, max));
}

std::string Arguments::Rest() {
    // Leaves `rest` empty, so a following End passes.
    return std::string(std::exchange(rest, {}));
}

void Arguments::End() const {
    if (!IsEmpty())
        throw UsageError(fmt::format("\"{}\" is too much", rest));
}

} // namespace Vaultrix
