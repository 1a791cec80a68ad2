#pragma once

#include "platform/base/reflection/Reflection.h"

#include <fmt/format.h>

#include <ranges>

namespace Platform {

class Variant;

/// TypeOf, which also makes known what a Variant can do with a `T`: print, compare and walk it, or
/// follow it if it is a Ref. That has happened for numbers and text, and for any type that a
/// Variant was made from or that Members names; call it for the type of another field.
template <class T>
const Type& Reflect();

/// An attribute of every type with bases: from its address to that of each of Type::Bases.
struct BaseCasts {
    std::vector<void* (*)(void*)> casts;
};

template <class T>
inline constexpr bool IsRef = false;
template <class T>
inline constexpr bool IsRef<Ref<T>> = true;

/// Something that stands for a Variant, rather than being a value for one.
template <class T>
concept VariantWrapper = requires(const T& wrapper) {
    wrapper.operator Variant();
};

/// A value of any type, or none, for code that learns the type only at run time. Copies share the
/// value. Made from a Ref it is the target, as its most derived class, and does not own it: using
/// it after the target's end throws EmptyRefError.
class Variant {
public:
    Variant() = default;
    Variant(std::nullptr_t) {}
    Variant(const char* text);
    Variant(Boxed boxed);

    template <class T>
    requires(!VariantWrapper<T>) Variant(T value)
        : box{&Reflect<T>(), std::make_shared<T>(std::move(value))} {}

    template <class T>
    Variant(const Ref<T>& target) {
        Reflect<T>();
        Borrow(target.Get());
    }

    template <class T>
    Variant(std::shared_ptr<T> owned) {
        if (owned)
            box = {&Reflect<T>(), owned};
        if constexpr (std::derived_from<T, Object>) {
            Borrow(owned.get());
            box.value = {owned, box.value.get()};
        }
    }

    /// The value at `address`, which lies within this one. A record or a list is shared, so that it
    /// can be changed in place; anything else is copied.
    Variant Part(const Type& type, void* address) const;

    bool HasValue() const { return box.type != nullptr; }
    /// That of Object when there is no value.
    const Type& GetType() const;

    /// Of the value as a `type`, its own or a base. Throws InvalidCastError.
    void* Address(const Type& type) const;

    /// The value itself, or for a Ref a handle to it. Throws InvalidCastError.
    template <class T>
    decltype(auto) As() const {
        if constexpr (std::same_as<T, Variant>)
            return Variant(*this);
        else if constexpr (IsRef<T>)
            return AsHandle(static_cast<T*>(nullptr));
        else
            return *static_cast<T*>(Address(TypeOf<T>()));
    }

    /// Overwrites the `type` at `address`. Throws InvalidCastError.
    void AssignTo(const Type& type, void* address) const;

    /// Empty for no value; the type's full name for a value that has no text.
    std::string ToString() const;
    std::size_t GetHashCode() const;
    /// By `==` between values of one type; without that operator, a value equals only itself.
    bool Equals(const Variant& other) const;
    /// Below, at or above 0; none for a type with no order. Throws ArgumentError for another type.
    std::optional<int> CompareTo(const Variant& other) const;
    /// Copies; none for a value that is not a range.
    std::vector<Variant> Items() const;

private:
    template <class T>
    Ref<T> AsHandle(Ref<T>*) const {
        const Ref<T> handle = object.As<T>();
        if (HasValue() && !handle)
            ThrowNotA(TypeOf<T>());
        return handle;
    }

    void Borrow(Object* target);
    void* Address() const;
    [[noreturn]] void ThrowNotA(const Type& type) const;

    Boxed box;
    /// When the value is an Object.
    Ref<Object> object;
    /// Of the Object that the value is, or lies in.
    std::optional<std::weak_ptr<const void>> lifetime;
};

/// What can be done with the values of one type, given their addresses. Null where it cannot.
struct ValueTraits {
    /// Null for a type that was never passed to Reflect.
    static const ValueTraits* Of(const Type& type);
    static void Register(const Type& type, const ValueTraits& traits);

    /// For a Ref: the class that it refers to.
    LazyType targetType = nullptr;
    Variant (*load)(const void*) = nullptr;
    void (*assign)(void*, const Variant&) = nullptr;
    std::string (*toString)(const void*) = nullptr;
    std::size_t (*hash)(const void*) = nullptr;
    bool (*equals)(const void*, const void*) = nullptr;
    bool (*less)(const void*, const void*) = nullptr;
    std::vector<Variant> (*items)(const void*) = nullptr;
};

template <class T>
class ValueTraitsBuilder {
public:
    static ValueTraits Build() {
        ValueTraits traits;
        AddCopying(traits);
        AddText(traits);
        // A container claims to be comparable whether or not its items are.
        if constexpr (std::ranges::range<const T> && !std::same_as<T, std::string>)
            traits.items = &Items;
        else
            AddComparing(traits);
        return traits;
    }

private:
    static const T& At(const void* address) { return *static_cast<const T*>(address); }

    static void AddCopying(ValueTraits& traits) {
        if constexpr (std::copyable<T>) {
            traits.load = [](const void* value) { return Variant(At(value)); };
            traits.assign = [](void* to, const Variant& from) {
                *static_cast<T*>(to) = from.As<T>();
            };
        }
        if constexpr (IsRef<T>)
            traits.targetType = &Reflect<std::remove_pointer_t<decltype(std::declval<T>().Get())>>;
    }

    static void AddText(ValueTraits& traits) {
        if constexpr (requires(const T value) { value.ToString(); })
            traits.toString = [](const void* value) { return std::string(At(value).ToString()); };
        else if constexpr (std::same_as<T, bool>)
            traits.toString = [](const void* on) { return std::string(At(on) ? "True" : "False"); };
        else if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>)
            traits.toString = [](const void* value) { return fmt::format("{}", At(value)); };
    }

    static void AddComparing(ValueTraits& traits) {
        if constexpr (requires(const T value) { value.GetHashCode(); })
            traits.hash = [](const void* value) -> std::size_t { return At(value).GetHashCode(); };
        else if constexpr (std::is_default_constructible_v<std::hash<T>>)
            traits.hash = [](const void* value) { return std::hash<T>()(At(value)); };
        if constexpr (std::equality_comparable<T>)
            traits.equals = [](const void* a, const void* b) { return At(a) == At(b); };
        if constexpr (std::totally_ordered<T>)
            traits.less = [](const void* a, const void* b) { return At(a) < At(b); };
    }

    static std::vector<Variant> Items(const void* range) {
        std::vector<Variant> items;
        for (const auto& item : At(range))
            items.emplace_back(item);
        return items;
    }
};

template <class T>
const Type& Reflect() {
    [[maybe_unused]] static const bool registered =
        (ValueTraits::Register(TypeOf<T>(), ValueTraitsBuilder<T>::Build()), true);
    return TypeOf<T>();
}

/// Flags, numbers and text, which need no registration.
std::span<const Type* const> BuiltInTypes();

} // namespace Platform
