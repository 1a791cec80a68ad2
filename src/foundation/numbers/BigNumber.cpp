#include "foundation/numbers/BigNumber.h"

#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/scene/Engine.h"

#include <cmath>

namespace CorvexFramework::Core {
namespace {

constexpr int GroupLength = 3;
constexpr int MaxCompressedExponent = 2000;

struct ShortFormat {
    int fractionLength;
    bool showsZeroFraction;

    auto operator<=>(const ShortFormat&) const = default;
};

struct ShortTexts {
    std::map<std::pair<BigInteger, ShortFormat>, std::string> cachedBigIntegers;
};

std::string Shorten(const BigInteger& value, ShortFormat format) {
    if (value < 0)
        return '-' + Shorten(0 - value, format);

    const std::string digits = value.ToString();
    const int length = static_cast<int>(digits.size());
    const int headLength = (length - 1) % GroupLength + 1;
    if (format.fractionLength > length - headLength)
        throw ArgumentError(fmt::format("{} has too few digits for its fraction", digits));

    std::string text = digits.substr(0, headLength);
    const std::string fraction = digits.substr(headLength, format.fractionLength);
    if (format.showsZeroFraction || fraction.find_first_not_of('0') != fraction.npos)
        text += ',' + fraction;
    return text + BigNumberExtentions::GetStringModifier((length - 1) / GroupLength + 1);
}

std::string ShortText(const BigInteger& value, ShortFormat format) {
    if (value > -1000 && value < 1000)
        return value.ToString();
    auto& cache = Service<ShortTexts>().cachedBigIntegers;
    const std::pair key(value, format);
    if (const auto known = cache.find(key); known != cache.end())
        return known->second;
    return cache.emplace(key, Shorten(value, format)).first->second;
}

int Pack(int count, const std::string& digits, int precision) {
    return Text::ParseInt(std::to_string(count) + digits.substr(0, precision)).value_or(0);
}

} // namespace

void BigNumber::Describe(TypeBuilder<BigNumber>& type) {
    type.Field("stringValue", &BigNumber::stringValue).Shorthand("stringValue");
}

BigNumber::BigNumber(const std::string& numberString) {
    if (const std::optional<BigInteger> number = BigInteger::Parse(numberString))
        bigValue = *number;
    else if (!numberString.empty())
        Log::Error("Cannot parse big int {}", numberString);
}

BigInteger BigNumber::FromCompressedInt(int comressedInt, int presicionDigitsCount) {
    const BigInteger base = BigInteger::Pow(10, presicionDigitsCount);
    if (comressedInt < base)
        return comressedInt;
    const int exponent = comressedInt / base.ToInt(), mantissa = comressedInt % base.ToInt();
    return mantissa * BigInteger::Pow(10, std::min(exponent, MaxCompressedExponent));
}

int BigNumber::ConvertToCompressedInt(int presicionDigitsCount) const {
    if (bigValue < 10)
        return 0;
    const std::string digits = bigValue.ToString();
    std::string_view rest = digits;
    while (rest != "10" && rest.ends_with('0'))
        rest.remove_suffix(1);
    return Pack(static_cast<int>(digits.size() - rest.size()), digits, presicionDigitsCount);
}

std::string BigNumber::ToString() const {
    return BigNumberExtentions::ToPrettyString(bigValue);
}

namespace BigNumberExtentions {

std::string ToPrettyString(const BigInteger& value) {
    return ShortText(value, {2, false});
}

std::string ToPrettyFracturedString(const BigInteger& value, int symbolsAfterComa) {
    if (symbolsAfterComa < 1 || symbolsAfterComa > 9)
        throw ArgumentError("A fraction has from 1 to 9 digits");
    return ShortText(value, {symbolsAfterComa, false});
}

std::string ToFracturedPrettyString(const BigInteger& value) {
    return ShortText(value, {1, true});
}

std::string GetStringModifier(int numberOfThousands) {
    constexpr std::array Named{"", "", "K", "M", "B", "T"};
    constexpr int LastNamed = Named.size() - 1, Letters = 26;
    if (numberOfThousands <= LastNamed)
        return Named[std::max(numberOfThousands, 0)];
    const int index = std::min(numberOfThousands - LastNamed, Letters * Letters - 1);
    return {static_cast<char>('a' + index / Letters), static_cast<char>('a' + index % Letters)};
}

std::string DuplicateSymbol(char16_t symbol, int numberOfTimes) {
    return Text::EncodeUtf8(std::u32string(std::max(numberOfTimes, 0), symbol));
}

int ToCompressedInt(const BigInteger& number, int presicionDigitsCount) {
    const std::string digits = number.ToString();
    const int dropped = static_cast<int>(digits.size()) - presicionDigitsCount;
    return dropped < 0 ? number.ToInt() : Pack(dropped, digits, presicionDigitsCount);
}

BigInteger MultiplyByFloat(const BigInteger& bigInt, float value, int precision) {
    if (value == 0)
        return 0;
    if (bigInt >= 1000)
        return bigInt * BigInteger::Truncate(static_cast<float>(precision) * value) / precision;
    const float product = static_cast<float>(bigInt.ToDouble()) * value;
    return BigInteger::Truncate(bigInt < 10 ? std::ceil(product) : std::floor(product));
}

BigInteger MultiplyByDouble(const BigInteger& bigInt, double value, int precision) {
    return value == 0 ? 0 : bigInt * BigInteger::Truncate(precision * value) / precision;
}

BigInteger DivideByFloat(const BigInteger& bigInt, float value, int precision) {
    const BigInteger divisor = BigInteger::Truncate(static_cast<float>(precision) * value);
    return bigInt * precision / (divisor == 0 ? 1 : divisor);
}

BigInteger BigNumberPow(float number, std::int64_t power) {
    constexpr int Precision = 1000;
    if (power == 0)
        return 1;

    std::int64_t factors = 1;
    float small = number;
    for (; factors < power && small <= 1000; ++factors)
        small *= number;
    BigInteger product = BigInteger::Truncate(small);
    for (; factors < power; ++factors)
        product = MultiplyByFloat(product, number, Precision);
    return product;
}

} // namespace BigNumberExtentions

} // namespace CorvexFramework::Core
