/*
 * Holds a JSON value as a variant and gives it typed access, lookup, merging and text output. The
 * typed readers rest on one template that returns the held alternative or throws FormatError
 * naming both kinds. Find is the search behind reading and editing alike, and Edit adds the
 * missing member, so Set and Merge build on it. Dump walks the tree depth first, with each level
 * appending to the same string.
 */
#include "platform/base/Json.h"

#include "platform/base/Errors.h"
#include "platform/base/Math.h"
#include "platform/base/Text.h"

#include <fmt/format.h>

#include <cmath>

namespace Platform {
namespace {

void DumpString(std::string_view text, std::string& out) {
    constexpr std::string_view Special = "\"\\\b\f\n\r\t", Escapes = "\"\\bfnrt";
    out += '"';
    for (const char c : Text::EncodeUtf8(Text::DecodeUtf8(text))) {
        // The two lists run in parallel: a newline is at index 4 of the first, and index 4 of the
        // second is `n`.
        if (const std::size_t special = Special.find(c); special != Special.npos)
            out.append({'\\', Escapes[special]});
        else if (static_cast<unsigned char>(c) < ' ')
            out += fmt::format("\\u{:04x}", static_cast<int>(c));
        else
            out += c;
    }
    out += '"';
}

/// Always with a fraction or an exponent. JSON has no infinity and no not-a-number.
std::string FloatText(double number) {
    if (!std::isfinite(number))
        return "null";
    const std::string text = fmt::format("{}", number);
    // A whole number such as 3 comes out as `3.0`, so it reads back as a fraction and not as an
    // integer; `1e+20` stays as it is.
    return text.find_first_of(".e") == text.npos ? text + ".0" : text;
}

} // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool flag) : value(flag) {}
Json::Json(std::int64_t number) : value(number) {}
Json::Json(double number) : value(number) {}
// Widening 0.1f directly would give 0.10000000149011612, so the value goes through its short text.
// Plain widening serves when that text does not parse.
Json::Json(float number) : value(Text::ParseDouble(fmt::format("{}", number)).value_or(number)) {}
Json::Json(const char* text) : value(std::string(text)) {}
Json::Json(std::string_view text) : value(std::string(text)) {}
Json::Json(std::string text) : value(std::move(text)) {}
Json::Json(Items items) : value(std::move(items)) {}
Json::Json(Members members) : value(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// Taking the argument by value completes the copy before the old content goes, so a value may be
// assigned one of its own members.
Json& Json::operator=(Json other) noexcept {
    value = std::move(other.value);
    return *this;
}

bool Json::operator==(const Json& other) const {
    return value == other.value;
}

std::string Json::Dump() const {
    std::string out;
    DumpTo(out);
    return out;
}

void Json::DumpTo(std::string& out) const {
    const char* separator = "";
    if (IsObject()) {
        out += '{';
        for (const auto& [name, member] : AsObject()) {
            // The first exchange yields the empty text and the later ones a comma, so none trails
            // at the end.
            DumpString(name, out += std::exchange(separator, ","));
            member.DumpTo(out += ':');
        }
        out += '}';
    } else if (IsArray()) {
        out += '[';
        for (const Json& item : AsArray())
            item.DumpTo(out += std::exchange(separator, ","));
        out += ']';
    } else if (IsString()) {
        DumpString(AsString(), out);
    } else if (IsNumber()) {
        out += IsInteger() ? std::to_string(AsInteger()) : FloatText(AsNumber());
    } else {
        out += IsNull() ? "null" : AsBool() ? "true" : "false";
    }
}

template <class Kind>
const Kind& Json::As(std::string_view expected) const {
    // The order must match the alternatives of the variant, whose index picks the name.
    constexpr const char* KindNames[] = {"null",   "true or false", "a whole number", "a fraction",
                                         "a text", "a list",        "an object"};
    if (const Kind* held = std::get_if<Kind>(&value))
        return *held;
    throw FormatError(fmt::format("expected {}, found {}", expected, KindNames[value.index()]));
}

bool Json::AsBool() const {
    return As<bool>("true or false");
}

std::int64_t Json::AsInteger() const {
    // A double of 3.0 is accepted as 3, while 2.5 falls through to the throw as `a fraction`.
    if (const double* number = std::get_if<double>(&value);
        number && *number == std::trunc(*number))
        return Saturate<std::int64_t>(*number);
    return As<std::int64_t>("a whole number");
}

double Json::AsNumber() const {
    return IsInteger() ? static_cast<double>(AsInteger()) : As<double>("a number");
}

const std::string& Json::AsString() const {
    return As<std::string>("a text");
}

const Json::Items& Json::AsArray() const {
    return As<Items>("a list");
}

Json::Items& Json::AsArray() {
    // Casting is sound here because this overload runs only on a value that is not const.
    return const_cast<Items&>(std::as_const(*this).AsArray());
}

const Json::Members& Json::AsObject() const {
    return As<Members>("an object");
}

const Json* Json::Find(std::string_view name) const {
    if (!IsObject())
        return nullptr;
    // With duplicate names the first one is found.
    for (const auto& member : AsObject()) {
        if (member.first == name)
            return &member.second;
    }
    return nullptr;
}

const Json& Json::operator[](std::string_view name) const {
    // One lasting null serves all misses, so the returned reference stays valid and a chain of
    // lookups can run on through it.
    static const Json null;
    const Json* member = Find(name);
    return member ? *member : null;
}

bool Json::Has(std::string_view name) const {
    return Find(name) != nullptr;
}

Json& Json::Set(std::string_view name, Json member) {
    return Edit(name) = std::move(member);
}

// The reference holds only until members are added or erased, since they sit in a vector. A value
// that is neither null nor an object throws FormatError.
Json& Json::Edit(std::string_view name) {
    if (const Json* member = Find(name))
        return const_cast<Json&>(*member);
    if (IsNull())
        value = Members();
    return const_cast<Members&>(AsObject()).emplace_back(name, nullptr).second;
}

void Json::Erase(std::string_view name) {
    if (auto* members = std::get_if<Members>(&value))
        std::erase_if(*members, [&](const auto& member) { return member.first == name; });
}

void Json::Merge(const Json& patch) {
    if (!patch.IsObject()) {
        *this = patch;
        return;
    }
    if (!IsObject())
        value = Members();
    for (const auto& [name, member] : patch.AsObject()) {
        // Laying `{"a":null,"b":{"c":3}}` over `{"a":1,"b":2}` erases `a` and turns `b` into an
        // object, giving `{"b":{"c":3}}`. A new member goes through Merge too, so nulls nested in
        // its patch are dropped and not stored.
        if (member.IsNull())
            Erase(name);
        else
            Edit(name).Merge(member);
    }
}

} // namespace Platform
