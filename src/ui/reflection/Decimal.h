#pragma once

#include "foundation/numbers/BigInteger.h"

namespace CorvexFramework::Utils {

/// A decimal fraction: a 96-bit whole number with up to 28 of its digits after the point. A result
/// with more is rounded, halves to even; one that is too large throws ArgumentOutOfRangeError.
class Decimal {
public:
    Decimal() = default;
    Decimal(int number) : mantissa(number) {}

    /// A sign, digits and a point. Throws FormatError for anything else, such as an exponent.
    static Decimal Parse(std::string_view text);

    /// Keeps trailing zeros: 1.5 times 2 is "3.0".
    std::string ToString() const;
    std::size_t GetHashCode() const { return Trimmed(0).mantissa.GetHashCode(); }

    Decimal operator+(const Decimal& other) const;
    Decimal operator-(const Decimal& other) const;
    Decimal operator*(const Decimal& other) const;
    /// These two throw ArgumentError for a zero. A remainder has the sign of the dividend.
    Decimal operator/(const Decimal& other) const;
    Decimal operator%(const Decimal& other) const;
    std::strong_ordering operator<=>(const Decimal& other) const;
    bool operator==(const Decimal& other) const { return (*this <=> other) == 0; }

private:
    /// The quotient, with as many of `places` digits after the point as there is room for.
    static Decimal Nearest(const BigInteger& numerator, const BigInteger& denominator, int places);
    /// The mantissa that it would have with as many places as `other`, if that has more.
    BigInteger AlignedWith(const Decimal& other) const;
    Decimal Trimmed(int leastPlaces) const;

    BigInteger mantissa;
    int scale = 0;
};

} // namespace CorvexFramework::Utils
