#pragma once

#include "foundation/Framework.h"

#include <compare>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace CorvexFramework::Core {

/// A whole number of any size, as a value that is cheap to copy.
class BigInteger {
public:
    BigInteger() = default;
    template <std::integral Integer>
    BigInteger(Integer number) {
        if constexpr (std::is_signed_v<Integer>)
            *this = FromSigned(number);
        else
            *this = FromUnsigned(number);
    }

    /// Decimal digits, with a sign and surrounding white space allowed; none for other text.
    static std::optional<BigInteger> Parse(std::string_view text);
    /// Cuts the fraction. Throws ArgumentError for an infinity or not-a-number.
    static BigInteger Truncate(double number);
    /// Throws ArgumentOutOfRangeError for a negative exponent.
    static BigInteger Pow(const BigInteger& base, int exponent);

    std::string ToString() const;
    /// Saturates.
    int ToInt() const;
    double ToDouble() const;
    std::size_t GetHashCode() const;

    friend BigInteger operator+(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator-(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator*(const BigInteger& a, const BigInteger& b);
    /// Truncates toward zero. Throws ArgumentError for a division by zero.
    friend BigInteger operator/(const BigInteger& a, const BigInteger& b);
    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b);
    friend bool operator==(const BigInteger& a, const BigInteger& b) { return (a <=> b) == 0; }

private:
    struct Digits;

    static BigInteger FromSigned(std::int64_t number);
    static BigInteger FromUnsigned(std::uint64_t number);
    static BigInteger From(Digits number);
    const Digits& Get() const;

    /// Null stands for zero.
    std::shared_ptr<const Digits> digits;
};

} // namespace CorvexFramework::Core
