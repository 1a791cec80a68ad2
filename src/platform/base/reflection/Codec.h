#pragma once

#include "platform/base/Enum.h"
#include "platform/base/Math.h"
#include "platform/base/reflection/Type.h"

#include <map>
#include <optional>

namespace Platform {

/// How a value that is not a described class is read from JSON and written to it. A specialisation
/// has `Read` and `Write`, and `Copy` unless assignment will do. A JSON null leaves a number or a
/// flag as it was, and empties whatever can be empty.
template <class T>
struct Codec {};

template <class T>
requires std::is_arithmetic_v<T>
struct Codec<T> {
    static void Read(T& value, const Json& json, ReadContext&) {
        using Limits = std::numeric_limits<T>;
        if (json.IsNull())
            return;
        if constexpr (std::same_as<T, bool>)
            value = json.AsBool();
        else if constexpr (std::integral<T>)
            value = Saturate<T>(json.AsInteger());
        else
            value =
                static_cast<T>(std::clamp<double>(json.AsNumber(), -Limits::max(), Limits::max()));
    }
    static Json Write(T value) { return value; }
};

int ReadEnum(const EnumNames& names, const Json& json);

/// Written as a number; read from a number or a member's name.
template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
    static void Read(T& value, const Json& json, ReadContext&) {
        if (!json.IsNull())
            value = static_cast<T>(ReadEnum(EnumNames::Of<T>(), json));
    }
    static Json Write(T value) { return static_cast<int>(value); }
};

/// Vectors are lists of numbers; a rectangle is [min x, min y, max x, max y]; a colour is
/// "#RRGGBB", "#RRGGBBAA" or [r, g, b, a]. Codec.cpp defines these.
template <class T>
struct PlainCodec {
    static void Read(T& value, const Json& json, ReadContext&);
    static Json Write(const T& value);
};

// clang-format off
template <> struct Codec<std::string> : PlainCodec<std::string> {};
template <> struct Codec<Json> : PlainCodec<Json> {};
template <> struct Codec<Vector2> : PlainCodec<Vector2> {};
template <> struct Codec<Vector3> : PlainCodec<Vector3> {};
template <> struct Codec<Vector4> : PlainCodec<Vector4> {};
template <> struct Codec<Rect> : PlainCodec<Rect> {};
template <> struct Codec<Color> : PlainCodec<Color> {};
// clang-format on

/// Read from the text that the context resolves. References are never stored.
template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& value, const Json& json, ReadContext& context) {
        value = json.IsNull() ? nullptr
                              : dynamic_cast<T*>(&context.Resolve(json.AsString(), TypeOf<T>()));
    }
    static Json Write(const Ref<T>&) { return nullptr; }
    static void Copy(Ref<T>& to, const Ref<T>& from, const CloneMap& copies) {
        const auto copy = copies.find(from.Get());
        to = copy == copies.end() ? from : Ref<T>(dynamic_cast<T*>(copy->second));
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& list, const Json& json, ReadContext& context) {
        list.clear();
        if (json.IsNull())
            return;
        for (const Json& source : json.AsArray()) {
            T item = T();
            TypeOf<T>().Read(&item, source, context);
            list.push_back(std::move(item));
        }
    }
    static Json Write(const std::vector<T>& list) {
        Json::Items items;
        for (const T& item : list)
            items.push_back(TypeOf<T>().Write(&item));
        return items;
    }
    static void Copy(std::vector<T>& to, const std::vector<T>& from, const CloneMap& copies) {
        to.clear();
        for (const T& source : from) {
            T item = T();
            TypeOf<T>().Copy(&item, &source, copies);
            to.push_back(std::move(item));
        }
    }
};

template <class T, class Order>
struct Codec<std::map<std::string, T, Order>> {
    using Map = std::map<std::string, T, Order>;

    static void Read(Map& map, const Json& json, ReadContext& context) {
        map.clear();
        if (json.IsNull())
            return;
        for (const auto& [key, source] : json.AsObject())
            TypeOf<T>().Read(&map[key], source, context);
    }
    static Json Write(const Map& map) {
        Json::Members members;
        for (const auto& [key, item] : map)
            members.emplace_back(key, TypeOf<T>().Write(&item));
        return members;
    }
    static void Copy(Map& to, const Map& from, const CloneMap& copies) {
        to.clear();
        for (const auto& [key, source] : from)
            TypeOf<T>().Copy(&to[key], &source, copies);
    }
};

/// A value that may be absent, which is null in JSON.
template <class Holder, class T, Holder (*Make)()>
struct NullableCodec {
    static void Read(Holder& holder, const Json& json, ReadContext& context) {
        holder = json.IsNull() ? Holder() : Make();
        if (holder)
            TypeOf<T>().Read(&*holder, json, context);
    }
    static Json Write(const Holder& holder) {
        return holder ? TypeOf<T>().Write(&*holder) : Json();
    }
    static void Copy(Holder& to, const Holder& from, const CloneMap& copies) {
        to = from ? Make() : Holder();
        if (to)
            TypeOf<T>().Copy(&*to, &*from, copies);
    }
};

template <class T>
std::optional<T> MakeOptional() {
    return T();
}

template <class T>
std::shared_ptr<T> MakeShared() {
    return std::make_shared<T>();
}

template <class T>
struct Codec<std::optional<T>> : NullableCodec<std::optional<T>, T, MakeOptional<T>> {};

template <class T>
requires std::default_initializable<T>
struct Codec<std::shared_ptr<T>> : NullableCodec<std::shared_ptr<T>, T, MakeShared<T>> {
};

} // namespace Platform
