#pragma once

#include "foundation/numbers/BigInteger.h"
#include "platform/base/Object.h"

namespace CorvexFramework::Core {

/// A big integer that can be stored, as decimal text.
class BigNumber {
public:
    static void Describe(TypeBuilder<BigNumber>& type);

    BigNumber() = default;
    BigNumber(BigInteger number) : bigValue(std::move(number)) {}
    template <std::integral Integer>
    BigNumber(Integer number) : bigValue(number) {}
    /// Text that is no number is logged and counts as 0.
    BigNumber(const std::string& numberString);
    BigNumber(const char* numberString) : BigNumber(std::string(numberString)) {}

    /// Reads what ToCompressedInt wrote. Anyone can post such a number, so one that claims more
    /// than 2000 dropped digits is read as having 2000.
    static BigInteger FromCompressedInt(int comressedInt, int presicionDigitsCount);
    /// Another packing: the count of trailing zeros, then the leading digits. 0 below 10.
    int ConvertToCompressedInt(int presicionDigitsCount) const;

    const BigInteger& Value() const { return bigValue; }
    void SetValue(BigInteger value) { bigValue = std::move(value); }

    /// Short: "1,23K".
    std::string ToString() const;
    std::size_t GetHashCode() const { return bigValue.GetHashCode() + 1101458105; }

    BigNumber operator+(const BigNumber& other) const { return bigValue + other.bigValue; }
    BigNumber operator-(const BigNumber& other) const { return bigValue - other.bigValue; }
    BigNumber operator*(const BigNumber& other) const { return bigValue * other.bigValue; }
    BigNumber operator/(const BigNumber& other) const { return bigValue / other.bigValue; }
    auto operator<=>(const BigNumber& other) const { return bigValue <=> other.bigValue; }
    bool operator==(const BigNumber& other) const { return bigValue == other.bigValue; }

    void OnBeforeSave() const { stringValue = bigValue.ToString(); }
    /// Stored text that is no number counts as 0, silently.
    void OnAfterLoad() { bigValue = BigInteger::Parse(stringValue).value_or(0); }

private:
    /// Only up to date while the number is being stored or read.
    mutable std::string stringValue;
    BigInteger bigValue;
};

/// The short forms cut digits and never round. They are remembered, for the main thread only.
namespace BigNumberExtentions {

/// "999", "1K", "1,05K", "12,34M".
std::string ToPrettyString(const BigInteger& value);
/// With 1 to 9 digits after the comma. Throws ArgumentError for more than the number has.
std::string ToPrettyFracturedString(const BigInteger& value, int symbolsAfterComa);
/// Always with one digit after the comma: "1,0K".
std::string ToFracturedPrettyString(const BigInteger& value);

/// For a number of that many groups of three digits: K, M, B, T, then "ab", "ac"... up to "zz".
std::string GetStringModifier(int numberOfThousands);
std::string DuplicateSymbol(char16_t symbol, int numberOfTimes);

/// The count of dropped digits followed by the leading ones, which keeps the order of numbers that
/// are not negative: 12345 becomes 2123 at a precision of 3. 0 when that does not fit.
int ToCompressedInt(const BigInteger& number, int presicionDigitsCount);

/// Rounds up below 10 and down below 1000; from there `value` counts in steps of 1 / `precision`.
BigInteger MultiplyByFloat(const BigInteger& bigInt, float value, int precision);
BigInteger MultiplyByDouble(const BigInteger& bigInt, double value, int precision);
/// A divisor of less than one step counts as one step.
BigInteger DivideByFloat(const BigInteger& bigInt, float value, int precision);
/// Drops the fraction at every multiplication once the product has passed 1000.
BigInteger BigNumberPow(float number, std::int64_t power);

} // namespace BigNumberExtentions

} // namespace CorvexFramework::Core
