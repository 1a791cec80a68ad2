#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Platform {

/// A JSON value whose objects keep their members in order. For records, see Serialization.h.
///
///     Json request = Json::Members{{"Key", "save"}, {"Keys", Json::Items{1, 2}}};
///     std::string url = answer["data"]["URL"].AsString();
class Json {
public:
    using Items = std::vector<Json>;
    using Members = std::vector<std::pair<std::string, Json>>;

    Json();
    Json(std::nullptr_t);
    Json(bool flag);
    Json(std::int64_t number);
    Json(double number);
    /// Kept as the shortest decimal that reads back as `number`, so 0.1f is written "0.1".
    Json(float number);
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);
    Json(Items items);
    Json(Members members);
    template <std::integral Integer>
    Json(Integer number) : Json(static_cast<std::int64_t>(number)) {}

    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(Json) noexcept;
    ~Json();

    /// Takes comments. Throws FormatError for bad syntax or nesting deeper than 64 levels.
    static Json Parse(std::string_view text);

    /// Compact text, valid whatever bytes the strings hold.
    std::string Dump() const;

    bool IsNull() const { return std::holds_alternative<std::nullptr_t>(value); }
    bool IsBool() const { return std::holds_alternative<bool>(value); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(value); }
    bool IsString() const { return std::holds_alternative<std::string>(value); }
    bool IsArray() const { return std::holds_alternative<Items>(value); }
    bool IsObject() const { return std::holds_alternative<Members>(value); }

    /// These throw FormatError for a value of another kind.
    bool AsBool() const;
    /// Saturates. A number with a fraction is of another kind.
    std::int64_t AsInteger() const;
    double AsNumber() const;
    const std::string& AsString() const;
    const Items& AsArray() const;
    Items& AsArray();
    const Members& AsObject() const;

    /// The member, or null when there is none or this is no object; so lookups can be chained.
    const Json& operator[](std::string_view name) const;
    bool Has(std::string_view name) const;

    /// Adds or replaces a member and returns it. Null becomes an object first.
    Json& Set(std::string_view name, Json member);
    /// Adds a null member when there is none.
    Json& Edit(std::string_view name);
    void Erase(std::string_view name);

    /// Lays `patch` over this value: objects merge member by member, a null member removes its
    /// namesake, and anything else replaces.
    void Merge(const Json& patch);

    bool operator==(const Json&) const;

private:
    template <class Kind>
    const Kind& As(std::string_view expected) const;
    const Json* Find(std::string_view name) const;
    void DumpTo(std::string& out) const;

    std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, Items, Members> value;
};

} // namespace Platform
