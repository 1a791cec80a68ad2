#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform {

/// Members of a scoped enumeration have names from 0 up to this value. Specialise it for more.
template <class E>
inline constexpr int EnumLimit = 64;

/// The member names of one enumeration, by value.
class EnumNames {
public:
    template <class E>
    static const EnumNames& Of() {
        static const EnumNames names([]<int... I>(std::integer_sequence<int, I...>) {
            return Signature<static_cast<E>(I)...>();
        }(std::make_integer_sequence<int, EnumLimit<E>>()));
        return names;
    }

    /// The number as text when no member has this value.
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name, bool ignoreCase = false) const;

private:
    /// The compiler spells out template arguments, so no enumeration has to list its names twice.
    template <auto... Members>
    static const char* Signature() {
        return __PRETTY_FUNCTION__;
    }

    explicit EnumNames(std::string_view signature);

    std::vector<std::string> names;
};

template <class E>
std::string EnumName(E value) {
    return EnumNames::Of<E>().NameOf(static_cast<int>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name, bool ignoreCase = false) {
    const std::optional<int> value = EnumNames::Of<E>().ValueOf(name, ignoreCase);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

} // namespace Platform
