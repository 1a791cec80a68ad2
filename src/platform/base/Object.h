#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace Platform {

class Type;
template <class T>
class TypeBuilder;

/// Anything that others refer to without owning it: scene objects, components, assets, modules,
/// and whatever listens to events. Interfaces and their implementers derive from it virtually.
class Object {
public:
    Object() = default;
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// The description of the most derived class. Throws for a class that has none.
    const Type& GetType() const;

    /// Expires when this object is destroyed.
    std::weak_ptr<const void> Lifetime() const { return alive; }

private:
    std::shared_ptr<const void> alive = std::make_shared<char>();
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// A handle that does not own its target and reads as empty once the target is destroyed.
/// Using an empty one throws EmptyRefError.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* object) : target(object) {
        if (object)
            lifetime = object->Lifetime();
    }

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(other.Get()) {}

    /// Null when empty. Do not keep the pointer beyond the frame.
    T* Get() const { return lifetime.expired() ? nullptr : target; }

    T& operator*() const {
        if (lifetime.expired())
            ThrowEmptyRef(typeid(T*));
        return *target;
    }

    T* operator->() const { return &**this; }
    explicit operator bool() const { return !lifetime.expired(); }

    /// The same target as a `U`; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* target = nullptr;
    std::weak_ptr<const void> lifetime;
};

} // namespace Platform
