/*
 * Turns the compiler's spelled-out list of template arguments into a table where the index is the
 * value and the entry its member name, empty where no member has that value. Both lookups read
 * this table, one by index and the other by linear search.
 */
#include "platform/base/Enum.h"

#include "platform/base/Text.h"

#include <cctype>

namespace Platform {

EnumNames::EnumNames(std::string_view signature) {
    // The list reads "Members = {Tint::Red, (Tint)1, Tint::Blue}]", give or take the brackets.
    constexpr std::string_view Opening = "Members = {";
    signature.remove_prefix(signature.find("Members = ") + Opening.size());
    signature.remove_suffix(2);
    for (const std::string& member : Text::Split(signature, ',')) {
        // The cut falls after the last colon, bracket or space, so `(Tint)1` leaves `1` and
        // `Tint::Blue` leaves `Blue`.
        const std::string last = member.substr(member.find_last_of(":) ") + 1);
        const bool isNumber = last[0] == '-' || std::isdigit(static_cast<unsigned char>(last[0]));
        names.push_back(isNumber ? "" : last);
    }
}

std::string EnumNames::NameOf(int value) const {
    const bool named = value >= 0 && value < std::ssize(names) && !names[value].empty();
    return named ? names[value] : std::to_string(value);
}

std::optional<int> EnumNames::ValueOf(std::string_view name, bool ignoreCase) const {
    // An empty name would otherwise match the first gap in the table.
    for (int value = 0; value < std::ssize(names) && !name.empty(); ++value) {
        if (ignoreCase ? Text::EqualsIgnoreCase(names[value], name) : names[value] == name)
            return value;
    }
    return std::nullopt;
}

} // namespace Platform
