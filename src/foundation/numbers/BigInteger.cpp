#include "foundation/numbers/BigInteger.h"

#include "platform/base/Errors.h"
#include "platform/base/Math.h"
#include "platform/base/Text.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <cmath>

namespace CorvexFramework::Core {
namespace {

using Number = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>,
                                             boost::multiprecision::et_off>;

} // namespace

struct BigInteger::Digits {
    Number value;
};

std::optional<BigInteger> BigInteger::Parse(std::string_view text) {
    text = Text::Trim(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    if (text.empty() || text.find_first_not_of("0123456789") != text.npos)
        return std::nullopt;

    // The library would read a leading zero as the mark of an octal number.
    text.remove_prefix(std::min(text.find_first_not_of('0'), text.size() - 1));
    const Number magnitude{std::string(text)};
    return From({negative ? -magnitude : magnitude});
}

BigInteger BigInteger::Truncate(double number) {
    if (!std::isfinite(number))
        throw ArgumentError("Only a finite number can become a big integer");
    return From({Number(std::trunc(number))});
}

BigInteger BigInteger::Pow(const BigInteger& base, int exponent) {
    if (exponent < 0)
        throw ArgumentOutOfRangeError("The exponent must not be negative");
    return From({pow(base.Get().value, static_cast<unsigned>(exponent))});
}

std::string BigInteger::ToString() const {
    return Get().value.str();
}

int BigInteger::ToInt() const {
    return Saturate<int>(ToDouble());
}

double BigInteger::ToDouble() const {
    return Get().value.convert_to<double>();
}

std::size_t BigInteger::GetHashCode() const {
    return std::hash<Number>()(Get().value);
}

BigInteger operator+(const BigInteger& a, const BigInteger& b) {
    return BigInteger::From({a.Get().value + b.Get().value});
}

BigInteger operator-(const BigInteger& a, const BigInteger& b) {
    return BigInteger::From({a.Get().value - b.Get().value});
}

BigInteger operator*(const BigInteger& a, const BigInteger& b) {
    return BigInteger::From({a.Get().value * b.Get().value});
}

BigInteger operator/(const BigInteger& a, const BigInteger& b) {
    if (b.Get().value.is_zero())
        throw ArgumentError("Division by zero");
    return BigInteger::From({a.Get().value / b.Get().value});
}

std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
    return a.Get().value.compare(b.Get().value) <=> 0;
}

BigInteger BigInteger::FromSigned(std::int64_t number) {
    return From({number});
}

BigInteger BigInteger::FromUnsigned(std::uint64_t number) {
    return From({number});
}

BigInteger BigInteger::From(Digits number) {
    BigInteger result;
    result.digits = std::make_shared<Digits>(std::move(number));
    return result;
}

const BigInteger::Digits& BigInteger::Get() const {
    static const Digits zero;
    return digits ? *digits : zero;
}

} // namespace CorvexFramework::Core
