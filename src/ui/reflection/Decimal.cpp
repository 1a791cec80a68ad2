/*
 * Does base-ten arithmetic on whole-number mantissas, each with a count of places after the point.
 * Addition, division, remainder and comparison first bring both mantissas to a common scale with
 * AlignedWith. Arithmetic and parsed text then end in Nearest, the one place where rounding and
 * the 96-bit limit are applied, so the steps before it stay exact.
 */
#include "ui/reflection/Decimal.h"

#include "platform/base/Errors.h"
#include "platform/base/Text.h"

#include <fmt/format.h>

#include <algorithm>

namespace CorvexFramework::Utils {

namespace {

constexpr int MostPlaces = 28;

BigInteger PowerOfTen(int exponent) {
    return BigInteger::Pow(10, exponent);
}

BigInteger Abs(const BigInteger& number) {
    return number < 0 ? BigInteger() - number : number;
}

BigInteger Remainder(const BigInteger& a, const BigInteger& b) {
    return a - a / b * b;
}

// The division drops the fraction, so the quotient moves one step away from zero when the
// remainder is over half of the divisor, or exactly half with an odd quotient. 25/10 stays 2,
// 35/10 becomes 4 and -35/10 becomes -4.
BigInteger RoundedQuotient(const BigInteger& a, const BigInteger& b) {
    const BigInteger quotient = a / b;
    const auto toHalf = Abs(Remainder(a, b)) * 2 <=> Abs(b);
    if (toHalf < 0 || (toHalf == 0 && Remainder(quotient, 2) == 0))
        return quotient;
    return quotient + ((a < 0) == (b < 0) ? 1 : -1);
}

} // namespace

Decimal Decimal::Parse(std::string_view text) {
    std::string digits(Text::Trim(text));
    int places = 0;
    if (const std::size_t point = digits.find('.'); point != digits.npos) {
        digits.erase(point, 1);
        places = static_cast<int>(digits.size() - point);
    }
    const std::optional<BigInteger> number = BigInteger::Parse(digits);
    // The places are checked again because erasing the point can hide a misplaced sign: ".-5" has
    // become "-5" with two places, and the '-' among them is refused.
    if (!number || digits.find_first_not_of("0123456789", digits.size() - places) != digits.npos)
        throw FormatError(fmt::format("\"{}\" is not a decimal number", text));
    return Nearest(*number, PowerOfTen(places), places);
}

std::string Decimal::ToString() const {
    // Padding to one digit more than the scale leaves a digit before the point: mantissa 5 with
    // scale 2 becomes "005", then "0.05". The sign is added last so that it is not counted as a
    // digit.
    std::string digits = fmt::format("{:0>{}}", Abs(mantissa).ToString(), scale + 1);
    if (scale > 0)
        digits.insert(digits.end() - scale, '.');
    return mantissa < 0 ? '-' + digits : digits;
}

Decimal Decimal::operator+(const Decimal& other) const {
    const int places = std::max(scale, other.scale);
    return Nearest(AlignedWith(other) + other.AlignedWith(*this), PowerOfTen(places), places);
}

Decimal Decimal::operator-(const Decimal& other) const {
    return *this + other * -1;
}

Decimal Decimal::operator*(const Decimal& other) const {
    const int places = scale + other.scale;
    return Nearest(mantissa * other.mantissa, PowerOfTen(places), places);
}

Decimal Decimal::operator/(const Decimal& other) const {
    // The quotient is worked out to as many places as fit, then loses trailing zeros down to the
    // difference of the scales: 6.00 / 2 gives "3.00", and 3.0 / 1.5 gives "2".
    return Nearest(AlignedWith(other), other.AlignedWith(*this), MostPlaces)
        .Trimmed(std::max(scale - other.scale, 0));
}

Decimal Decimal::operator%(const Decimal& other) const {
    const int places = std::max(scale, other.scale);
    return Nearest(Remainder(AlignedWith(other), other.AlignedWith(*this)), PowerOfTen(places),
                   places);
}

std::strong_ordering Decimal::operator<=>(const Decimal& other) const {
    return AlignedWith(other) <=> other.AlignedWith(*this);
}

Decimal Decimal::Nearest(const BigInteger& numerator, const BigInteger& denominator, int places) {
    const BigInteger limit = BigInteger::Pow(2, 96);
    Decimal result;
    // Each round starts again from the exact fraction with one place fewer, so no result is
    // rounded twice. If even the whole number does not fit, the loop ends and the error follows.
    for (result.scale = std::min(places, MostPlaces); result.scale >= 0; --result.scale) {
        result.mantissa = RoundedQuotient(numerator * PowerOfTen(result.scale), denominator);
        if (Abs(result.mantissa) < limit)
            return result;
    }
    throw ArgumentOutOfRangeError("The number is too large for a decimal");
}

BigInteger Decimal::AlignedWith(const Decimal& other) const {
    return mantissa * PowerOfTen(std::max(other.scale - scale, 0));
}

Decimal Decimal::Trimmed(int leastPlaces) const {
    Decimal result = *this;
    for (; result.scale > leastPlaces && Remainder(result.mantissa, 10) == 0; --result.scale)
        result.mantissa = result.mantissa / 10;
    return result;
}

} // namespace CorvexFramework::Utils
