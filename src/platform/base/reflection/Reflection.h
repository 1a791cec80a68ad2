#pragma once

#include "platform/base/reflection/Codec.h"
#include "platform/base/reflection/Type.h"

namespace Platform {

/// A class that describes itself, once, beside its definition:
///
///     void Door::Describe(TypeBuilder<Door>& type) {
///         type.Base<Component>().Field("speed", &Door::speed).Method("Open", &Door::Open);
///     }
///
/// It may also have `void OnAfterLoad()`, which runs when its fields have been read or copied and
/// may throw FormatError, and `void OnBeforeSave() const`, which runs before they are written.
template <class T>
concept Described = requires(TypeBuilder<T>& type) {
    T::Describe(type);
};

template <class T>
concept HasCodec = requires {
    &Codec<T>::Write;
};

template <class T>
class TypeBuilder {
public:
    /// A base class or an interface. Name bases first: their fields come before this class's own.
    template <class B>
    TypeBuilder& Base() {
        type.AddBase(TypeOf<B>(),
                     [](void* self) -> void* { return static_cast<B*>(static_cast<T*>(self)); });
        return *this;
    }

    /// A field that JSON, scene files, sheets and cloning see, under `name`.
    template <class Value, class Owner, class... Marks>
    TypeBuilder& Field(const char* name, Value Owner::*member, Marks... attributes) {
        static_assert(Described<Value> || HasCodec<Value>, "The field's type needs a Describe");
        type.fields.push_back({name, &TypeOf<Value>, [member](void* self) -> void* {
                                   return &(static_cast<T*>(self)->*member);
                               }});
        (type.fields.back().attributes.Add(std::move(attributes)), ...);
        return *this;
    }

    /// A method that data can bind to an event.
    template <class Result, class Owner, class... Args>
    TypeBuilder& Method(const char* name, Result (Owner::*method)(Args...)) {
        return AddMethod<Result, std::decay_t<Args>...>(name, method);
    }

    template <class Result, class Owner, class... Args>
    TypeBuilder& Method(const char* name, Result (Owner::*method)(Args...) const) {
        return AddMethod<Result, std::decay_t<Args>...>(name, method);
    }

    /// Any copyable value. Subclasses inherit it.
    TypeBuilder& Attribute(std::any attribute) {
        type.attributes.Add(std::move(attribute));
        return *this;
    }

    /// Lets JSON give just this field's value in place of the whole object.
    TypeBuilder& Shorthand(const char* fieldName) {
        type.shorthandField = fieldName;
        return *this;
    }

private:
    friend const Type& TypeOf<T>();

    explicit TypeBuilder(Type& type) : type(type) {}

    static void Build(Type& type) {
        TypeBuilder builder(type);
        builder.AddCreation();
        if constexpr (HasCodec<T>)
            builder.AddCodec();
        else if constexpr (Described<T> || std::derived_from<T, Object>)
            builder.AddClass();
    }

    void AddCreation() {
        if constexpr (std::is_default_constructible_v<T>)
            type.create = [] { return std::shared_ptr<void>(new T()); };
        if constexpr (std::is_default_constructible_v<T> && std::derived_from<T, Object>)
            type.createObject = []() -> Object* { return new T(); };
        if constexpr (std::derived_from<T, Object>)
            type.isInstance = [](const Object& o) { return !!Ref<const Object>(&o).As<const T>(); };
    }

    void AddCodec() {
        type.read = [](void* value, const Json& json, ReadContext& context) {
            Codec<T>::Read(*static_cast<T*>(value), json, context);
        };
        type.write = [](const void* value) {
            return Codec<T>::Write(*static_cast<const T*>(value));
        };
        type.copy = [](void* to, const void* from, [[maybe_unused]] const CloneMap& copies) {
            if constexpr (requires { &Codec<T>::Copy; })
                Codec<T>::Copy(*static_cast<T*>(to), *static_cast<const T*>(from), copies);
            else
                *static_cast<T*>(to) = *static_cast<const T*>(from);
        };

        if constexpr (std::same_as<T, bool>) {
            type.kind = TypeKind::Bool;
        } else if constexpr (std::is_arithmetic_v<T>) {
            type.kind = std::integral<T> ? TypeKind::Integer : TypeKind::Float;
        } else if constexpr (std::same_as<T, std::string>) {
            type.kind = TypeKind::String;
            type.name = type.fullName = "string";
        } else if constexpr (std::is_enum_v<T>) {
            type.kind = TypeKind::Enum;
            type.members = &EnumNames::Of<T>();
        } else if constexpr (requires(T list) { list.pop_back(); }) {
            type.kind = TypeKind::List;
            type.itemType = &TypeOf<typename T::value_type>;
        }
    }

    void AddClass() {
        type.kind = TypeKind::Class;
        if constexpr (requires(T & self) { self.OnAfterLoad(); })
            type.afterLoad = [](void* self) { static_cast<T*>(self)->OnAfterLoad(); };
        if constexpr (requires(T & self) { self.OnBeforeSave(); })
            type.beforeSave = [](const void* self) { static_cast<const T*>(self)->OnBeforeSave(); };
        if constexpr (Described<T>)
            T::Describe(*this);
    }

    template <class Result, class... Args, class Pointer>
    TypeBuilder& AddMethod(const char* name, Pointer method) {
        const auto invoke = [method](void* self, std::span<const Boxed> arguments) {
            if (arguments.size() != sizeof...(Args))
                throw ArgumentError("Wrong number of arguments");
            return Call<Result, Args...>(*static_cast<T*>(self), method, arguments.data(),
                                         std::index_sequence_for<Args...>());
        };
        type.methods.push_back({name, {&TypeOf<Args>...}, invoke});
        return *this;
    }

    template <class Result, class... Args, class Pointer, std::size_t... I>
    static Boxed Call(T& self, Pointer method, [[maybe_unused]] const Boxed* arguments,
                      std::index_sequence<I...>) {
        if constexpr (std::is_void_v<Result>) {
            (self.*method)(arguments[I].template As<Args>()...);
            return {};
        } else {
            return Boxed::Of((self.*method)(arguments[I].template As<Args>()...));
        }
    }

    Type& type;
};

template <class T>
const Type& TypeOf() {
    static const Type type(typeid(T), &TypeBuilder<T>::Build);
    return type;
}

} // namespace Platform
