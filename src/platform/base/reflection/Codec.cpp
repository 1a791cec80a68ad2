/*
 * Converts strings, raw JSON, vectors, rectangles and colours to and from JSON, and reads enums.
 * PlainCodec hands over to the ReadValue or WriteValue overload that fits the type. Rectangles and
 * colours given as lists go through a four-component vector, so the vector overloads do the
 * counting and the number conversion.
 */
#include "platform/base/reflection/Codec.h"

#include <fmt/format.h>

namespace Platform {
namespace {

// The count is checked before anything is written. A null item leaves its component as it was, so
// the caller's starting value is the default: 0 for a rectangle, 1 for a colour.
template <int Size>
void ReadValue(glm::vec<Size, float>& vector, const Json& json) {
    const Json::Items& items = json.AsArray();
    if (items.size() != Size)
        throw FormatError(fmt::format("expected {} numbers, found {}", Size, items.size()));
    ReadContext plain;
    for (int i = 0; i < Size; ++i)
        Codec<float>::Read(vector[i], items[i], plain);
}

void ReadValue(Rect& rect, const Json& json) {
    Vector4 v(0);
    ReadValue(v, json);
    rect = {{v.x, v.y}, {v.z, v.w}};
}

void ReadValue(Color& color, const Json& json) {
    if (!json.IsString()) {
        Vector4 v(1);
        ReadValue(v, json);
        color = {v.x, v.y, v.z, v.w};
    } else if (const std::optional<Color> parsed = Color::Parse(json.AsString())) {
        color = *parsed;
    } else {
        throw FormatError(fmt::format("expected #RRGGBB or #RRGGBBAA, found {}", json.Dump()));
    }
}

void ReadValue(std::string& text, const Json& json) {
    text = json.IsNull() ? "" : json.AsString();
}

void ReadValue(Json& value, const Json& json) {
    value = json;
}

template <int Size>
Json WriteValue(const glm::vec<Size, float>& vector) {
    Json::Items items;
    for (int i = 0; i < Size; ++i)
        items.emplace_back(vector[i]);
    return items;
}

Json WriteValue(const Rect& rect) {
    return WriteValue(Vector4(rect.min, rect.max));
}

Json WriteValue(const Color& color) {
    return WriteValue(Vector4(color.r, color.g, color.b, color.a));
}

// Strings come here too, by conversion to Json, since no other overload takes them.
Json WriteValue(const Json& json) {
    return json;
}

} // namespace

// A number is limited to the range of int but not checked against the names.
int ReadEnum(const EnumNames& names, const Json& json) {
    if (!json.IsString())
        return Saturate<int>(json.AsInteger());
    if (const std::optional<int> value = names.ValueOf(json.AsString()))
        return *value;
    throw FormatError(fmt::format("{} is not one of its choices", json.Dump()));
}

template <class T>
void PlainCodec<T>::Read(T& value, const Json& json, ReadContext&) {
    ReadValue(value, json);
}

template <class T>
Json PlainCodec<T>::Write(const T& value) {
    return WriteValue(value);
}

// The template bodies are visible only here, so a PlainCodec type without a line here would not
// link.
template struct PlainCodec<std::string>;
template struct PlainCodec<Json>;
template struct PlainCodec<Vector2>;
template struct PlainCodec<Vector3>;
template struct PlainCodec<Vector4>;
template struct PlainCodec<Rect>;
template struct PlainCodec<Color>;

} // namespace Platform
