/*
 * Puts arguments into the numbered places of a pattern. FormatComposite copies the text between
 * the braces and shortens the pattern from the front, while FormatItem checks and pads each place;
 * one bad place gives up the whole result.
 */
#include "modules/localization/CompositeFormat.h"

#include "foundation/Framework.h"
#include "platform/base/Text.h"

#include <fmt/format.h>

namespace CorvexFramework::Localization {
namespace {

constexpr int WidestField = 1000;

/// `item` is what stands between the braces.
std::optional<std::string> FormatItem(std::string_view item,
                                      std::span<const std::string> arguments) {
    // For "1,-5:N0" the part before the colon is split into index 1 and width -5, which pads the
    // text on the right to 5 characters.
    const std::vector<std::string> numbers = Text::Split(item.substr(0, item.find(':')), ',');
    const std::optional<int> index = Text::ParseInt(numbers[0]);
    const std::optional<int> width = numbers.size() == 1 ? 0 : Text::ParseInt(numbers[1]);
    if (numbers.size() > 2 || !index || *index < 0 || *index >= std::ssize(arguments) || !width ||
        *width < -WidestField || *width > WidestField)
        return std::nullopt;
    return *width < 0 ? fmt::format("{:<{}}", arguments[*index], -*width)
                      : fmt::format("{:>{}}", arguments[*index], *width);
}

} // namespace

std::optional<std::string> FormatComposite(std::string_view pattern,
                                           std::span<const std::string> arguments) {
    std::string result;
    for (std::size_t brace; (brace = pattern.find_first_of("{}")) != pattern.npos;) {
        result += pattern.substr(0, brace);
        pattern.remove_prefix(brace);
        // Doubled braces are tested first, or "{{" would be read as an opened place: "{{{0}}}"
        // with "7" gives "{7}".
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            result += pattern[0];
            pattern.remove_prefix(2);
            continue;
        }
        const std::size_t close = pattern.find('}');
        // Here a closing brace stands alone, or an opening one is never closed.
        if (close == 0 || close == pattern.npos)
            return std::nullopt;
        const std::optional<std::string> item = FormatItem(pattern.substr(1, close - 1), arguments);
        if (!item)
            return std::nullopt;
        result += *item;
        pattern.remove_prefix(close + 1);
    }
    return result.append(pattern);
}

} // namespace CorvexFramework::Localization
