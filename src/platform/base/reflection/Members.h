#pragma once

#include "platform/base/Event.h"
#include "platform/base/reflection/Variant.h"

namespace Platform {

/// Anything that can be called with values whose types are known only at run time.
struct Callable {
    template <class Result, class... Args>
    static Callable Of(std::function<Result(Args...)> function);

    /// Throws ArgumentError for a wrong number of arguments, and InvalidCastError for a wrong type.
    Variant operator()(std::span<const Variant> arguments) const;

    /// A Ref parameter has its target's type, and a Variant that of Object, which takes anything.
    std::vector<LazyType> parameters;
    std::function<Variant(std::span<const Variant>)> call;
};

enum class MemberKind { Field, Property, Method, Constructor };

/// Something that a type offers by name.
struct Member {
    MemberKind kind;
    std::string name;
    bool isStatic = false, isPublic = true, isInherited = false;
    /// Reads or calls it. Unless it is static, the instance is the first argument.
    Callable invoke;
    /// Takes the same arguments and then the new value. Absent when it cannot be written.
    std::optional<Callable> set;
    /// What a method template was instantiated with.
    std::vector<LazyType> typeArguments;
    /// For a field that holds functions: those, in order, given the field's value.
    std::vector<Callable> (*invocationList)(const Variant&) = nullptr;

    /// A field at the address that `locate` gives for an instance of `owner`. With no owner it is
    /// static.
    static Member ForField(std::string name, LazyType type, LazyType owner,
                           std::function<void*(const Variant&)> locate);

    /// Those of a method or an indexer, without the instance.
    std::span<const LazyType> Parameters() const;
    /// These throw InvalidOperationError when an instance is needed and `target` is none.
    Variant Invoke(const Variant& target, std::span<const Variant> arguments = {}) const;
    void Set(const Variant& target, std::span<const Variant> indices, const Variant& value) const;
};

/// Its own first, then its described fields and methods, which count as public, then inherited
/// ones.
std::vector<Member> MembersOf(const Type& type);

/// On a type: the name of its indexers.
struct DefaultMemberAttribute {
    std::string name;
};

/// On the type that stands for a class template.
struct GenericDefinitionAttribute {};

/// `TypeOf<Generic<Box>>()` stands for the template Box itself.
template <template <class...> class Template>
struct Generic {
    static void Describe(TypeBuilder<Generic>& type) {
        type.Attribute(GenericDefinitionAttribute());
    }
};

/// As a template's argument, stands for one that is not chosen yet.
struct OpenParameter {};

/// What one class has declared through Members.
struct MemberTable {
    /// Null when only its bases have declared any.
    static const MemberTable* Of(const Type& type);

    LazyType owner = nullptr;
    std::vector<Member> members;
    LazyType genericDefinition = nullptr;
    std::vector<LazyType> genericArguments;
};

/// Adds what only access by name needs to a class's description. Use it once in a Describe:
///
///     Members(type).Property("Gold", &Purse::Gold, &Purse::SetGold).Constructor<int>();
///
/// A getter, setter or method is a member function, or a lambda that takes the instance first.
/// Overloads repeat a name.
template <class T>
class Members {
public:
    explicit Members(TypeBuilder<T>& type) : type(type) {
        table->owner = &Reflect<T>;
        type.Attribute(table);
    }

    /// Marks the members that follow.
    Members& NonPublic() {
        isPublic = false;
        return *this;
    }

    /// Says that this class is `Template<Arguments...>`.
    template <template <class...> class Template, class... Arguments>
    Members& InstanceOf() {
        table->genericDefinition = &TypeOf<Generic<Template>>;
        table->genericArguments = {&Reflect<Arguments>...};
        return *this;
    }

    template <class... Args>
    Members& Constructor() {
        return Add({MemberKind::Constructor, "", true},
                   [](Args... args) { return std::make_shared<T>(args...); });
    }

    /// One that is neither stored nor cloned. If it holds functions it can be called.
    template <class Value, class Owner>
    Members& Field(const char* name, Value Owner::*field) {
        return AddField<Value>(name, &Reflect<T>,
                               [field](const Variant& self) { return &(self.As<T>().*field); });
    }

    template <class Value>
    Members& StaticField(const char* name, Value* field) {
        return AddField<Value>(name, nullptr, [field](const Variant&) { return field; });
    }

    template <class Get, class Set = std::nullptr_t>
    Members& Property(const char* name, Get get, Set set = nullptr) {
        return Add({MemberKind::Property, name}, get, set);
    }

    template <class Get, class Set = std::nullptr_t>
    Members& StaticProperty(const char* name, Get get, Set set = nullptr) {
        return Add({MemberKind::Property, name, true}, get, set);
    }

    /// `set` takes the indices and then the value.
    template <class Get, class Set = std::nullptr_t>
    Members& Indexer(Get get, Set set = nullptr) {
        type.Attribute(DefaultMemberAttribute{"Item"});
        return Property("Item", get, set);
    }

    /// Each instantiation of a template is named by itself: `Method<int>("Make", &X::Make<int>)`.
    template <class... TypeArguments, class Function>
    Members& Method(const char* name, Function function) {
        return Add({.kind = MemberKind::Method,
                    .name = name,
                    .typeArguments = {&Reflect<TypeArguments>...}},
                   function);
    }

    template <class... TypeArguments, class Function>
    Members& StaticMethod(const char* name, Function function) {
        Method<TypeArguments...>(name, function).table->members.back().isStatic = true;
        return *this;
    }

    /// Whichever operators the class has between two of its values, as static methods.
    Members& Operators() {
        AddOperator<std::equal_to<>>("op_Equality");
        AddOperator<std::not_equal_to<>>("op_Inequality");
        AddOperator<std::greater<>>("op_GreaterThan");
        AddOperator<std::less<>>("op_LessThan");
        AddOperator<std::greater_equal<>>("op_GreaterThanOrEqual");
        AddOperator<std::less_equal<>>("op_LessThanOrEqual");
        AddOperator<std::bit_and<>>("op_BitwiseAnd");
        AddOperator<std::bit_or<>>("op_BitwiseOr");
        AddOperator<std::bit_xor<>>("op_ExclusiveOr");
        AddOperator<std::plus<>>("op_Addition");
        AddOperator<std::minus<>>("op_Subtraction");
        AddOperator<std::divides<>>("op_Division");
        AddOperator<std::modulus<>>("op_Modulus");
        AddOperator<std::multiplies<>>("op_Multiply");
        return *this;
    }

private:
    template <class Result, class Owner, class... Args>
    static Callable Wrap(Result (Owner::*method)(Args...)) {
        return Callable::Of(std::function<Result(T&, Args...)>(method));
    }

    template <class Result, class Owner, class... Args>
    static Callable Wrap(Result (Owner::*method)(Args...) const) {
        return Callable::Of(std::function<Result(T&, Args...)>(method));
    }

    template <class Function>
    requires(!std::is_member_pointer_v<Function>) static Callable Wrap(Function function) {
        return Callable::Of(std::function(std::move(function)));
    }

    template <class Signature>
    static std::vector<Callable> Functions(const std::function<Signature>& function) {
        return function ? std::vector{Callable::Of(function)} : std::vector<Callable>();
    }

    template <class Signature>
    static std::vector<Callable> Functions(const std::vector<std::function<Signature>>& list) {
        std::vector<Callable> functions;
        std::ranges::transform(list, std::back_inserter(functions),
                               &Wrap<std::function<Signature>>);
        return functions;
    }

    template <class... Args>
    static std::vector<Callable> Functions(const Event<Args...>& event) {
        std::vector<std::function<void(Args...)>> listeners;
        event.ForEach([&](const Callback<Args...>& listener) { listeners.push_back(listener); });
        return Functions(listeners);
    }

    template <class Value, class Locate>
    Members& AddField(const char* name, LazyType owner, Locate locate) {
        Member field = Member::ForField(name, &Reflect<Value>, owner, locate);
        if constexpr (requires(Value value) { Functions(value); })
            field.invocationList = [](const Variant& value) {
                return Functions(value.As<Value>());
            };
        field.isPublic = isPublic;
        table->members.push_back(std::move(field));
        return *this;
    }

    template <class Operator>
    void AddOperator(const char* name) {
        if constexpr (std::invocable<Operator, const T&, const T&>)
            StaticMethod(name, [](const T& a, const T& b) { return Operator()(a, b); });
    }

    template <class Function, class Set = std::nullptr_t>
    Members& Add(Member member, Function function, [[maybe_unused]] Set set = nullptr) {
        member.isPublic = isPublic;
        member.invoke = Wrap(function);
        if constexpr (!std::is_null_pointer_v<Set>)
            member.set = Wrap(set);
        table->members.push_back(std::move(member));
        return *this;
    }

    TypeBuilder<T>& type;
    std::shared_ptr<MemberTable> table = std::make_shared<MemberTable>();
    bool isPublic = true;
};

/// The type that an argument must have for a parameter of type `T`.
template <class T>
struct PassedAs : std::conditional<std::same_as<T, Variant>, Object, T> {};

template <class T>
struct PassedAs<Ref<T>> : std::type_identity<T> {};

template <class Result, class... Args>
Callable Callable::Of(std::function<Result(Args...)> function) {
    const auto unpack = [function]<std::size_t... I>([[maybe_unused]] const Variant* arguments,
                                                     std::index_sequence<I...>)
                            ->Variant {
        if constexpr (std::is_void_v<Result>)
            return function(arguments[I].template As<std::decay_t<Args>>()...), Variant();
        else if constexpr (std::derived_from<std::remove_reference_t<Result>, Object>)
            return Ref<Object>(&function(arguments[I].template As<std::decay_t<Args>>()...));
        else
            return function(arguments[I].template As<std::decay_t<Args>>()...);
    };
    return {{&Reflect<typename PassedAs<std::decay_t<Args>>::type>...},
            [unpack](std::span<const Variant> arguments) {
                return unpack(arguments.data(), std::index_sequence_for<Args...>());
            }};
}

} // namespace Platform
