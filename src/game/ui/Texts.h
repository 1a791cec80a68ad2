#pragma once

#include <string>
#include <vector>

namespace Vaultrix::Scripts {

/// An English text in the player's language, with "{0}", "{1}"... filled in. The text is its own
/// key in the localization sheet, so it stays as it is in an application that has no such module.
std::string Translate(const std::string& english, const std::vector<std::string>& arguments = {});

/// Rounded to a whole number.
std::string GoldText(double gold);
/// To a tenth of a metre, with no unit.
std::string DistanceText(float metres);

} // namespace Vaultrix::Scripts
