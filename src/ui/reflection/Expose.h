#pragma once

#include "platform/base/reflection/Members.h"
#include "ui/reflection/Decimal.h"

#include <variant>

namespace CorvexFramework::Utils {

// clang-format off
struct MissingMemberError : NotFoundError { using NotFoundError::NotFoundError; };
struct AmbiguousMatchError : Error { using Error::Error; };
// clang-format on

/// Reaches the members of a value, or the static members of a type, by name. Every result is
/// wrapped again, and a wrapper given as an argument stands for its value:
///
///     Expose::FromObject(door).Get("lock").Call("Turn", {90}).As<bool>()
///
/// It sees what a class has described; Members adds properties, overloads and the rest. A name that
/// is not there throws MissingMemberError.
class Expose {
public:
    using Arguments = std::vector<Variant>;
    using Types = std::vector<const Platform::Type*>;
    class Slot;

    /// The bits of `Flag`. FlattenHierarchy adds the static members of bases.
    enum BindingFlags {
        Instance = 4,
        Static = 8,
        Public = 16,
        NonPublic = 32,
        FlattenHierarchy = 64
    };
    static constexpr int k_InstanceMemberFlags = Instance | Public | NonPublic | FlattenHierarchy;
    static constexpr int k_StaticMemberFlags = Static | Public | NonPublic | FlattenHierarchy;

    /// Each is also the name of the static method by which a type offers the operator.
    enum class Operation {
        op_Equality,
        op_Inequality,
        op_GreaterThan,
        op_LessThan,
        op_GreaterThanOrEqual,
        op_LessThanOrEqual,
        op_BitwiseAnd,
        op_BitwiseOr,
        op_Addition,
        op_Subtraction,
        op_Division,
        op_Modulus,
        op_Multiply,
        op_LeftShift,
        op_RightShift,
        op_ExclusiveOr,
        op_UnaryNegation,
        op_UnaryPlus,
        op_LogicalNot,
        op_OnesComplement,
        op_False,
        op_True,
        op_Increment,
        op_Decrement
    };

    /// That of Object for a wrapper of nothing. Every lookup needs one.
    const Platform::Type* Type;
    /// None for a wrapper of a type.
    Variant Value;
    /// Which members its lookups see.
    int Flag;

    static Expose FromObject(const Variant& value);
    static Expose FromObject(const Expose& wrapper) { return wrapper; }
    /// None for no type. A generic definition is closed over `genericTypes`.
    static std::optional<Expose> FromType(const Platform::Type* type,
                                          const Types& genericTypes = {});

    operator Variant() const { return Value; }

    /// A copy of the value, or a Ref to it; none when there is none. Throws InvalidCastError.
    template <class T>
    std::optional<T> As() const {
        return Value.HasValue() ? std::optional<T>(Value.As<T>()) : std::nullopt;
    }

    /// A new instance of `Type`, which lives as long as a wrapper of it.
    Expose New(const Arguments& args = {}) const;

    /// Text names a property, else a field, else an index; any other key is an index.
    Expose Get(const Variant& key) const;
    Expose Get(const Arguments& indices) const;
    void Set(const Variant& key, const Variant& value) const;
    void Set(const Arguments& indices, const Variant& value) const;
    /// Reads as Get, and is assigned to as Set.
    Slot operator[](const Variant& key) const;
    Slot operator[](const Arguments& indices) const;

    /// A method, else every function in a field, else a method that takes the value first.
    Expose Call(std::string_view methodName, const Arguments& args = {}) const;
    /// The first instantiation for those types that takes the arguments and does not throw.
    Expose Call(const Types& genericTypes, std::string_view methodName,
                const Arguments& args = {}) const;
    template <class First, class... Rest>
    Expose Call(std::string_view methodName, const Arguments& args = {}) const {
        return Call(Types{&TypeOf<First>(), &TypeOf<Rest>()...}, methodName, args);
    }

    /// The items of the value; none when it is not a range.
    std::vector<Expose> GetEnumerator() const;

    /// A built-in or registered type by its full or short name, or null. Throws
    /// AmbiguousMatchError.
    static const Platform::Type* GetType(std::string_view name);
    /// One type, or a generic definition and then its arguments, whose instantiation must be
    /// registered. Throws ArgumentError.
    static const Platform::Type* GetType(const Types& genericTypes);
    static const Platform::Type* GetType(const std::vector<std::string>& names);
    /// The definition of an instantiation whose first argument is OpenParameter; else `type`.
    static const Platform::Type& ToBaseClass(const Platform::Type& type);
    /// Anything is an Object, and a generic definition matches whatever is built on it.
    static bool Is(const Platform::Type& actual, const Platform::Type& expected);
    /// These two pair up only as many as the shorter list has.
    static bool IsAssignableFrom(const Types& expectedTypes, const Types& actualTypes);
    static bool IsInvokable(const Member& method, const Arguments& args);

    /// Calls the first invokable method of that name, preferring one with as many parameters as
    /// there are arguments. None when there is none; what the method throws is passed on.
    static std::optional<Expose> TryInvoke(std::string_view methodName, const Variant& instance,
                                           std::span<const Member> methodInfos,
                                           const Arguments& args);
    /// Goes on to the next method when one throws.
    static std::optional<Expose> TryInvoke(std::string_view methodName, const Variant& instance,
                                           std::span<const Member> methodInfos,
                                           const Types& genericTypes, const Arguments& args);

    static bool IsNumber(const Variant& value);
    /// These go by the number's text, and throw FormatError when that does not suit, or
    /// InvalidCastError for what is no number.
    static Decimal ToDecimal(const Variant& value);
    static int ToInt(const Variant& value);

    /// Numbers of different types are equal when their values are.
    static bool Equals(const Expose& left, const Variant& right);
    static bool Equals(const Expose& left, const Expose& right);
    bool Equals(const Variant& other) const { return Equals(*this, other); }
    bool Equals(const Expose& other) const { return Equals(*this, other); }
    std::size_t GetHashCode() const { return Value.GetHashCode(); }
    std::string ToString() const;

    /// Nothing comes before anything. A value with no order comes before any other.
    static int Compare_Impl(const Variant& lv, const Variant& rv);
    static int Compare(const Expose& left, const Variant& right) {
        return Compare_Impl(left, right);
    }
    /// By the type's operator, else as decimals, else by Compare, which may throw.
    static bool GreaterThan(const Expose& left, const Variant& right);
    static bool LessThan(const Expose& left, const Variant& right);

    /// Numbers give a Decimal. These three give none when the operands do not go together.
    static std::optional<Expose> Addition(const Expose& left, const Variant& right);
    static std::optional<Expose> Subtraction(const Expose& left, const Variant& right);
    static std::optional<Expose> DoOperation(const Expose& left, const Variant& right,
                                             Operation op);

    friend bool operator==(const Expose& a, const Expose& b) { return Equals(a, b); }
    friend bool operator==(const Expose& a, const Variant& b) { return Equals(a, b); }
    friend bool operator>(const Expose& a, const Expose& b) { return GreaterThan(a, b); }
    friend bool operator>(const Expose& a, const Variant& b) { return GreaterThan(a, b); }
    friend bool operator>(const Variant& a, const Expose& b) { return LessThan(b, a); }
    friend bool operator<(const Expose& a, const Expose& b) { return LessThan(a, b); }
    friend bool operator<(const Expose& a, const Variant& b) { return LessThan(a, b); }
    friend bool operator<(const Variant& a, const Expose& b) { return GreaterThan(b, a); }
    friend bool operator>=(const Expose& a, const Expose& b) { return !(a < b); }
    friend bool operator>=(const Expose& a, const Variant& b) { return !(a < b); }
    friend bool operator>=(const Variant& a, const Expose& b) { return !(a < b); }
    friend bool operator<=(const Expose& a, const Expose& b) { return !(a > b); }
    friend bool operator<=(const Expose& a, const Variant& b) { return !(a > b); }
    friend bool operator<=(const Variant& a, const Expose& b) { return !(a > b); }
    friend auto operator+(const Expose& a, const Expose& b) { return Addition(a, b); }
    friend auto operator+(const Expose& a, const Variant& b) { return Addition(a, b); }
    friend auto operator+(const Variant& a, const Expose& b) { return Addition(FromObject(a), b); }
    friend auto operator-(const Expose& a, const Expose& b) { return Subtraction(a, b); }
    friend auto operator-(const Expose& a, const Variant& b) { return Subtraction(a, b); }
    friend auto operator-(const Variant& a, const Expose& b) {
        return Subtraction(FromObject(a), b);
    }

private:
    explicit Expose(const Platform::Type* type, Variant value, int flag)
        : Type(type), Value(std::move(value)), Flag(flag) {}

    /// Those that `Flag` lets it see.
    std::vector<Member> Visible(MemberKind kind) const;
    std::optional<Member> Find(MemberKind kind, std::string_view name) const;
    std::optional<Member> FindVariable(std::string_view name) const;
    Member Indexer(const Arguments& indices) const;
    std::optional<Expose> CallField(std::string_view name, const Arguments& args) const;
};

/// A member or an item that has not been read yet, so that it can be written instead.
class Expose::Slot {
public:
    Expose operator*() const;
    operator Variant() const { return (**this).Value; }
    Slot operator[](const Variant& next) const { return (**this)[next]; }
    void operator=(const Variant& value) const;
    void operator=(const Slot& other) const { *this = (*other).Value; }

private:
    friend class Expose;
    using Key = std::variant<Variant, Arguments>;

    Slot(Expose owner, Key key) : owner(std::move(owner)), key(std::move(key)) {}

    Expose owner;
    Key key;
};

} // namespace CorvexFramework::Utils
