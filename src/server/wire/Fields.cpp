/*
 * Turns untrusted JSON into plain values, or throws an `ApiError` that names the offending member.
 * The readers go through `Member`, which makes an absent member look like null, and then either
 * fall back to a default or check the type with `Expect`. Nested readers only point into the same
 * document and copy none of it.
 */
#include "server/wire/Fields.h"

#include "server/wire/ApiError.h"

#include <fmt/format.h>

namespace Vaultrix::Server {
namespace {

void Expect(bool holds, std::string_view name, std::string_view what) {
    if (!holds)
        throw ApiError(Errors::InvalidParams, fmt::format("\"{}\" must be {}", name, what));
}

std::string AsText(const Json& value, std::string_view name) {
    Expect(value.is_string(), name, "text");
    return value.get<std::string>();
}

// Null passes because iterating over it yields nothing, so an absent list reads as an empty one.
const Json& AsList(const Json& value, std::string_view name) {
    Expect(value.is_array() || value.is_null(), name, "a list");
    return value;
}

} // namespace

Fields::Fields(const Json& object, const char* name) : object(&object) {
    Expect(object.is_object() || object.is_null(), name, "an object");
}

// The shared null is static, so the returned reference stays valid after the call.
const Json& Fields::Member(const char* name) const {
    static const Json absent;
    const auto member = object->find(name);
    return member == object->end() ? absent : *member;
}

bool Fields::Flag(const char* name, bool fallback) const {
    const Json& value = Member(name);
    if (value.is_null())
        return fallback;
    Expect(value.is_boolean(), name, "true or false");
    return value.get<bool>();
}

int Fields::Int(const char* name, int fallback, int min, int max) const {
    // Read in 64 bits first, so that 3000000000 is refused by the range check instead of being cut
    // down to an int.
    const std::int64_t value = Int64(name, fallback);
    Expect(min <= value && value <= max, name, fmt::format("from {} to {}", min, max));
    return static_cast<int>(value);
}

std::int64_t Fields::Int64(const char* name, std::int64_t fallback) const {
    const Json& value = Member(name);
    if (value.is_null())
        return fallback;
    Expect(value.is_number_integer(), name, "a whole number");
    const auto number = value.get<std::int64_t>();
    // An unsigned number too large for 64 signed bits turns negative in the conversion:
    // 18446744073709551615 comes out as -1. A genuine -1 is stored as signed and passes.
    Expect(number >= 0 || !value.is_number_unsigned(), name, "a 64-bit number");
    return number;
}

std::string Fields::Text(const char* name, const char* fallback) const {
    const Json& value = Member(name);
    return value.is_null() ? fallback : AsText(value, name);
}

std::string Fields::Name(const char* name) const {
    std::string text = Text(name);
    Expect(!text.empty() && text.size() <= MaxNameLength, name,
           fmt::format("1 to {} bytes long", MaxNameLength));
    return text;
}

std::vector<std::string> Fields::Texts(const char* name) const {
    std::vector<std::string> texts;
    for (const Json& item : AsList(Member(name), name))
        texts.push_back(AsText(item, name));
    return texts;
}

std::map<std::string, std::string> Fields::TextsByKey(const char* name) const {
    std::map<std::string, std::string> texts;
    // Errors here carry the inner key, not `name`, and a null member becomes an empty text.
    for (const auto& item : Object(name).object->items())
        texts[item.key()] = item.value().is_null() ? "" : AsText(item.value(), item.key());
    return texts;
}

// An absent object gives a reader whose members all read as absent, so callers can descend without
// checking first.
Fields Fields::Object(const char* name) const {
    return {Member(name), name};
}

std::vector<Fields> Fields::Objects(const char* name) const {
    std::vector<Fields> objects;
    for (const Json& item : AsList(Member(name), name))
        objects.emplace_back(item, name);
    return objects;
}

} // namespace Vaultrix::Server
