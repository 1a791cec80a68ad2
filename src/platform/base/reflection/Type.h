#pragma once

#include "platform/base/Errors.h"
#include "platform/base/Json.h"
#include "platform/base/Object.h"

#include <any>
#include <functional>
#include <span>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Platform {

class EnumNames;

/// The one description of `T`, made at first use. Defined in Reflection.h.
template <class T>
const Type& TypeOf();

/// Types that refer to one another hold this instead, so that either can be described first.
using LazyType = const Type& (*)();

/// A value of any type, together with that type. Copies share the value.
struct Boxed {
    const Type* type = nullptr;
    std::shared_ptr<void> value;

    template <class T>
    static Boxed Of(T held) {
        return {&TypeOf<T>(), std::make_shared<T>(std::move(held))};
    }

    /// Throws InvalidCastError unless the value is exactly a `T`.
    template <class T>
    T& As() const {
        return *static_cast<T*>(Checked(TypeOf<T>()));
    }

private:
    void* Checked(const Type& expected) const;
};

/// Plain values that mark a class or a field.
class Attributes {
public:
    void Add(std::any attribute) { values.push_back(std::move(attribute)); }
    void Inherit(const Attributes& base);

    /// A class's own attribute wins over an inherited one. Null when there is none.
    template <class A>
    const A* Find() const {
        return std::any_cast<A>(Find(typeid(A)));
    }

private:
    const std::any* Find(const std::type_info& kind) const;

    std::vector<std::any> values;
};

struct Field {
    std::string name;
    LazyType type;
    /// From the address of an instance to that of its field.
    std::function<void*(void*)> address;
    Attributes attributes;
};

struct Method {
    std::string name;
    std::vector<LazyType> parameters;
    /// Takes the address of an instance and one argument for each parameter.
    std::function<Boxed(void*, std::span<const Boxed>)> invoke;
};

/// How JSON is read. This base suits stored records and servers' answers; assets are stricter.
class ReadContext {
public:
    virtual ~ReadContext() = default;

    virtual bool RejectsUnknownMembers() const { return false; }

    /// What the text in a `Ref` field stands for: an instance of `wanted`. Throws FormatError.
    virtual Object& Resolve(const std::string& reference, const Type& wanted);
};

/// From each object of a subtree that is being cloned to its copy.
using CloneMap = std::unordered_map<const Object*, Object*>;

enum class TypeKind { Bool, Integer, Float, String, Enum, List, Class, Other };

/// What the program knows of a type at run time. It never changes once it is built.
class Type {
public:
    /// Without namespaces: "HUD".
    const std::string& Name() const { return name; }
    /// With them, dotted: "Vaultrix.Scripts.HUD".
    const std::string& FullName() const { return fullName; }
    TypeKind Kind() const { return kind; }

    /// Whether this is `other`, derives from it or implements it.
    bool Is(const Type& other) const;
    template <class T>
    bool Is() const {
        return Is(TypeOf<T>());
    }
    bool IsInstance(const Object& object) const { return isInstance && isInstance(object); }

    std::span<const Type* const> Bases() const { return bases; }
    /// In declared order, inherited ones first.
    std::span<const Field> Fields() const { return fields; }
    std::span<const Method> Methods() const { return methods; }
    const Field* FindField(std::string_view fieldName) const;
    const Method* FindMethod(std::string_view methodName) const;
    template <class A>
    const A* FindAttribute() const {
        return attributes.Find<A>();
    }

    /// The type of a list's items; null for other kinds.
    const Type* ItemType() const { return itemType ? &itemType() : nullptr; }
    /// An enumeration's names; null for other kinds.
    const EnumNames* Members() const { return members; }

    /// False for an abstract class, and for one with no public constructor without arguments.
    bool CanCreate() const { return create != nullptr; }
    /// These throw InvalidOperationError when the type cannot be created, or is no Object.
    Boxed Create() const;
    std::unique_ptr<Object> CreateObject() const;

    /// Reads over the value at `address`, which a FormatError may leave half changed.
    void Read(void* address, const Json& json, ReadContext& context) const;
    Json Write(const void* address) const;
    /// Copies described fields only; references to objects in `copies` are redirected.
    void Copy(void* to, const void* from, const CloneMap& copies) const;

    /// The two halves of reading a class, for a reader that goes on after a bad member.
    void ReadMember(void* address, std::string_view member, const Json& json,
                    ReadContext& context) const;
    void FinishLoading(void* address) const;

    bool operator==(const Type& other) const { return this == &other; }

private:
    template <class T>
    friend class TypeBuilder;
    template <class T>
    friend const Type& TypeOf();

    Type(const std::type_info& id, void (*describe)(Type&));
    void AddBase(const Type& base, void* (*upcast)(void*));

    std::string name, fullName;
    TypeKind kind = TypeKind::Other;
    std::vector<const Type*> bases;
    std::vector<Field> fields;
    std::vector<Method> methods;
    Attributes attributes;
    std::string shorthandField;
    LazyType itemType = nullptr;
    const EnumNames* members = nullptr;

    std::shared_ptr<void> (*create)() = nullptr;
    Object* (*createObject)() = nullptr;
    bool (*isInstance)(const Object&) = nullptr;
    // A class has none of these three: it is handled field by field.
    void (*read)(void*, const Json&, ReadContext&) = nullptr;
    Json (*write)(const void*) = nullptr;
    void (*copy)(void*, const void*, const CloneMap&) = nullptr;
    void (*afterLoad)(void*) = nullptr;
    void (*beforeSave)(const void*) = nullptr;
};

/// The address that the fields and methods of `object.GetType()` expect.
inline void* AddressOf(Object& object) {
    return dynamic_cast<void*>(&object);
}

inline const void* AddressOf(const Object& object) {
    return dynamic_cast<const void*>(&object);
}

} // namespace Platform
