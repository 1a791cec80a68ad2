/*
 * Evaluates operators, equality and ordering on wrapped values whose types are known only at run
 * time. Most operations first try the static operator of the left type, then treat both sides as
 * numbers, with bitwise work done on int and the rest on Decimal. A step that fails gives none
 * through Attempt, which is how control passes to the next one. Equality and ordering finish with
 * the comparison that Variant offers, so they still have an answer when no operator applies.
 */
#include "platform/base/Text.h"
#include "ui/reflection/Attempt.h"
#include "ui/reflection/Expose.h"

namespace CorvexFramework::Utils {

namespace {

using Operation = Expose::Operation;
using enum Expose::Operation;

// Guards both conversions: text such as "12" is refused although it could be parsed, because only
// the type of the value counts.
std::string NumberText(const Variant& value, const Type& wanted) {
    if (Expose::IsNumber(value))
        return value.ToString();
    throw InvalidCastError(fmt::format("{} ({}) can not cast to {}.",
                                       value.HasValue() ? value.ToString() : "null",
                                       value.GetType().FullName(), wanted.FullName()));
}

bool IsText(const Variant& value) {
    return value.GetType().Is<std::string>();
}

/// None for an operation that is not bitwise.
std::optional<int> OnBits(const Variant& left, const Variant& right, Operation op) {
    // Keeps the low five bits of the count, so it stays within 0 to 31, where shifting an int is
    // defined: 33 shifts by 1, and -1 by 31.
    constexpr int ShiftMask = 31;
    switch (op) {
        case op_BitwiseAnd:
            return Expose::ToInt(left) & Expose::ToInt(right);
        case op_BitwiseOr:
            return Expose::ToInt(left) | Expose::ToInt(right);
        case op_ExclusiveOr:
            return Expose::ToInt(left) ^ Expose::ToInt(right);
        case op_LeftShift:
            return Expose::ToInt(left) << (Expose::ToInt(right) & ShiftMask);
        case op_RightShift:
            return Expose::ToInt(left) >> (Expose::ToInt(right) & ShiftMask);
        default:
            return std::nullopt;
    }
}

Variant OnDecimals(const Decimal& a, const Decimal& b, Operation op) {
    switch (op) {
        case op_Equality:
            return a == b;
        case op_Inequality:
            return a != b;
        case op_GreaterThan:
            return a > b;
        case op_LessThan:
            return a < b;
        case op_GreaterThanOrEqual:
            return a >= b;
        case op_LessThanOrEqual:
            return a <= b;
        case op_Addition:
            return a + b;
        case op_Subtraction:
            return a - b;
        case op_Division:
            return a / b;
        case op_Modulus:
            return a % b;
        case op_Multiply:
            return a * b;
        default:
            // Reached by the unary operations, as AsNumbers lets OnBits take the bitwise ones
            // first. AsNumbers catches this and gives none.
            throw InvalidOperationError(EnumName(op) + " does not take two numbers");
    }
}

// Conversion and arithmetic share one Attempt, so an operand that is no number, a division by zero
// and a result too large for Decimal all end as none. A bitwise operation never falls through to
// decimals: if an operand is not a whole int, ToInt throws and the result is none.
std::optional<Expose> AsNumbers(const Variant& left, const Variant& right, Operation op) {
    return Attempt([&] {
        if (const std::optional<int> bits = OnBits(left, right, op))
            return Expose::FromObject(*bits);
        return Expose::FromObject(
            OnDecimals(Expose::ToDecimal(left), Expose::ToDecimal(right), op));
    });
}

// Wraps the left type, not the value, so that static methods are visible, and passes both operands
// as arguments. An operator that is missing and one that throws look the same to the caller: none.
std::optional<Expose> ByOwnOperator(const Expose& left, const Variant& right, Operation op) {
    return Attempt([&] {
        return Expose::FromType(left.Type)->Call(EnumName(op), {left.Value, right});
    });
}

/// None unless there is a result, and it is true or false.
std::optional<bool> Verdict(const std::optional<Expose>& result) {
    return result && result->Type->Is<bool>() ? result->As<bool>() : std::nullopt;
}

std::optional<bool> Order(const Expose& left, const Variant& right, Operation op) {
    const std::optional<bool> own = Verdict(ByOwnOperator(left, right, op));
    return own ? own : Verdict(AsNumbers(left, right, op));
}

} // namespace

bool Expose::IsNumber(const Variant& value) {
    const Platform::Type& type = value.GetType();
    return type.Is<Decimal>() || type.Kind() == TypeKind::Float || type.Kind() == TypeKind::Integer;
}

Decimal Expose::ToDecimal(const Variant& value) {
    // Goes through the printed digits, so a floating-point value counts as the number its text
    // shows, and a text with an exponent is refused by Parse.
    return Decimal::Parse(NumberText(value, TypeOf<Decimal>()));
}

int Expose::ToInt(const Variant& value) {
    const std::string text = NumberText(value, TypeOf<int>());
    if (const std::optional<int> number = Text::ParseInt(text))
        return *number;
    throw FormatError(fmt::format("{} is not a 32-bit whole number", text));
}

bool Expose::Equals(const Expose& left, const Expose& right) {
    // An empty left side is settled here, before any operator is asked: it equals only another
    // empty value.
    return left.Value.HasValue() ? Equals(left, right.Value) : !right.Value.HasValue();
}

// Asks in turn for op_Equality, a comparison as numbers, an Equals method and the equality of
// Variant. A false is an answer and ends the search; only a missing method, an exception or a
// result that is not a bool leads on. An int 1 and a Decimal 1.0 with no operator of their own are
// equal by the second step.
bool Expose::Equals(const Expose& left, const Variant& right) {
    const auto ask = [&](const char* method) {
        return Verdict(Attempt([&] { return left.Call(method, {right}); }));
    };
    std::optional<bool> equal = ask("op_Equality");
    if (!equal)
        equal = Verdict(AsNumbers(left, right, op_Equality));
    if (!equal)
        equal = ask("Equals");
    return equal ? *equal : left.Value.Equals(right);
}

std::string Expose::ToString() const {
    if (Value.HasValue())
        return Value.ToString();
    return Type ? Type->FullName() : "null";
}

int Expose::Compare_Impl(const Variant& lv, const Variant& rv) {
    if (lv.HasValue() && rv.HasValue())
        return lv.CompareTo(rv).value_or(-1);
    // The two flags subtract as 0 or 1: nothing against something is -1, the reverse 1, and two
    // empty values 0.
    return lv.HasValue() - rv.HasValue();
}

bool Expose::GreaterThan(const Expose& left, const Variant& right) {
    const std::optional<bool> greater = Order(left, right, op_GreaterThan);
    // Compare is used only when neither an operator nor numbers gave a verdict. For values with no
    // order it yields -1, so this is false while LessThan is true.
    return greater ? *greater : Compare(left, right) > 0;
}

bool Expose::LessThan(const Expose& left, const Variant& right) {
    const std::optional<bool> less = Order(left, right, op_LessThan);
    return less ? *less : Compare(left, right) < 0;
}

std::optional<Expose> Expose::Addition(const Expose& left, const Variant& right) {
    // Two numbers are added as decimals without asking for an operator, unlike in DoOperation. If
    // that fails, for instance because the sum is too large, the result is none and not joined
    // text.
    if (IsNumber(left) && IsNumber(right))
        return AsNumbers(left, right, op_Addition);
    if (const std::optional<Expose> sum = ByOwnOperator(left, right, op_Addition))
        return sum;
    // One text operand is enough to join both as text. It comes after the operator, so a type that
    // defines its own addition with text keeps it.
    if (IsText(left) || IsText(right))
        return FromObject(left.Value.ToString() + right.ToString());
    return std::nullopt;
}

std::optional<Expose> Expose::Subtraction(const Expose& left, const Variant& right) {
    return DoOperation(left, right, op_Subtraction);
}

std::optional<Expose> Expose::DoOperation(const Expose& left, const Variant& right, Operation op) {
    // An operator of the left type takes precedence, even for numbers. When it is missing or
    // throws, the operands are tried as numbers, and if that fails too the caller gets none.
    const std::optional<Expose> own = ByOwnOperator(left, right, op);
    return own ? own : AsNumbers(left, right, op);
}

} // namespace CorvexFramework::Utils
