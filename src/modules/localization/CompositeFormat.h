#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace CorvexFramework::Localization {

/// Fills "{0}", "{1,5}" (padded on the left to 5 characters) and "{1,-5}" (on the right); "{{" and
/// "}}" are braces. The arguments are text already, so a number format after a colon is skipped.
/// None for any other brace, and for an argument that is missing.
std::optional<std::string> FormatComposite(std::string_view pattern,
                                           std::span<const std::string> arguments);

} // namespace CorvexFramework::Localization
