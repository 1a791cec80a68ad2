#pragma once

#include "platform/base/reflection/Reflection.h"

/// Records as JSON, field by field: declared order, enumerations as numbers, unknown members
/// ignored. `ToJson(record).Dump()` and `FromJson<Record>(Json::Parse(text))` go to and from text.
namespace Platform {

/// Reads over the value at `address`; members that `json` lacks keep their values. Throws
/// FormatError, and then has changed nothing.
void FromJsonOverwrite(const Json& json, const Type& type, void* address);

template <class T>
void FromJsonOverwrite(const Json& json, T& record) {
    if constexpr (std::derived_from<T, Object>)
        FromJsonOverwrite(json, record.GetType(), AddressOf(record));
    else
        FromJsonOverwrite(json, TypeOf<T>(), &record);
}

/// Like FromJsonOverwrite, but a FormatError may leave the value half read.
void ReadJson(const Json& json, const Type& type, void* address);

/// Throws FormatError.
template <class T>
T FromJson(const Json& json) {
    T record = T();
    ReadJson(json, TypeOf<T>(), &record);
    return record;
}

template <class T>
Json ToJson(const T& record) {
    if constexpr (std::derived_from<T, Object>)
        return record.GetType().Write(AddressOf(record));
    else
        return TypeOf<T>().Write(&record);
}

} // namespace Platform
