#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Text is UTF-8 throughout. Nothing here depends on the locale; letter case is ASCII only.
namespace Platform::Text {

std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool Contains(std::string_view text, std::string_view part);

/// Without the white space at both ends.
std::string_view Trim(std::string_view text);

/// Keeps empty pieces, so there is always one more piece than there are separators.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// Fills "{0}", "{1}"... in a pattern known only at run time, such as a translated text. Other
/// braces stay as they are, so no pattern can fail.
std::string Format(std::string_view pattern, std::span<const std::string> arguments);
std::string Format(std::string_view pattern, std::initializer_list<std::string> arguments);

/// These take a sign and surrounding white space; other text, or a number out of range, gives none.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// Also takes commas that part the whole digits in threes, as in "-1,250.5"; "1,5" gives none.
std::optional<float> ParseGroupedFloat(std::string_view text);

/// Percent-encodes all but letters, digits and "-_.~", for use as a query value.
std::string UrlEncode(std::string_view text);
/// Also reads "+" as a space. A broken escape stays as it is.
std::string UrlDecode(std::string_view text);

/// Each byte that belongs to no valid sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

} // namespace Platform::Text
