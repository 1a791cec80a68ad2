#pragma once

#include "platform/base/reflection/Reflection.h"

#include <map>

namespace Platform {

/// The classes that data may name. Each folder adds its own in its RegisterTypes file.
class TypeRegistry {
public:
    template <Described... Ts>
    void Add() {
        (Add(TypeOf<Ts>()), ...);
    }

    /// Adding a type again changes nothing.
    void Add(const Type& type);

    /// By full name, or by short name, where the first one registered wins. Anything after a comma
    /// (a library's name) is ignored. Null when there is none.
    const Type* Find(std::string_view name) const;

    /// In the order of registration.
    std::span<const Type* const> All() const { return types; }

private:
    std::vector<const Type*> types;
    std::map<std::string_view, const Type*> byName;
};

} // namespace Platform
