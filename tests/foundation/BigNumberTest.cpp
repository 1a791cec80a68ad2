/*
 * Checks how big integers are shown, stored, packed and scaled, with exact results for each. Most
 * tests walk a table of inputs and expected texts or numbers, so a change in cutting or rounding
 * shows up as a differing digit. The free functions take a BigInteger, while BigNumber wraps one
 * and must agree with them on the default text. Parsing is checked together with the errors it
 * leaves in the log.
 */
#include "foundation/numbers/BigNumber.h"

#include "FoundationTest.h"
#include "platform/base/reflection/Serialization.h"

namespace Testing {
namespace {

using namespace BigNumberExtentions;
using BigNumberTest = FoundationTest;

TEST_F(BigNumberTest, ShortFormsCutDigitsAndKeepApartInTheCache) {
    // Digits are cut, not rounded: 999999 gives 999,99K and never 1ab or 1000K. The default form
    // drops trailing zeros, so 1005 becomes 1K, while the three-digit form keeps them in 1,050K.
    const struct {
        BigInteger value;
        const char *pretty, *oneDigit, *threeDigits;
    } cases[] = {{0, "0", "0", "0"},
                 {999, "999", "999", "999"},
                 {1000, "1K", "1,0K", "1K"},
                 {1005, "1K", "1,0K", "1,005K"},
                 {1050, "1,05K", "1,0K", "1,050K"},
                 {999999, "999,99K", "999,9K", "999,999K"},
                 {12345678, "12,34M", "12,3M", "12,345M"},
                 {-123456, "-123,45K", "-123,4K", "-123,456K"},
                 {BigInteger::Pow(10, 14), "100T", "100,0T", "100T"},
                 {BigInteger::Pow(10, 15), "1ab", "1,0ab", "1ab"},
                 {BigInteger::Pow(10, 90), "1ba", "1,0ba", "1ba"}};
    for (const auto& [value, pretty, oneDigit, threeDigits] : cases) {
        // The same value goes through all the forms in turn, so a text remembered for one form and
        // returned for another would fail here.
        EXPECT_EQ(ToPrettyString(value), pretty);
        EXPECT_EQ(ToFracturedPrettyString(value), oneDigit);
        EXPECT_EQ(ToPrettyFracturedString(value, 3), threeDigits);
        EXPECT_EQ(BigNumber(value).ToString(), pretty);
    }
    EXPECT_THROW(ToPrettyFracturedString(1234, 0), ArgumentError);
    EXPECT_THROW(ToPrettyFracturedString(1234, 4), ArgumentError);
}

TEST_F(BigNumberTest, IsStoredAsDecimalText) {
    // Spaces, a plus sign and a leading zero are accepted. The sum is 10^20, more than 64 bits can
    // hold.
    const BigNumber huge = BigNumber(" +099999999999999999999 ") + 1;
    EXPECT_EQ(ToJson(huge).Dump(), R"({"stringValue":"100000000000000000000"})");
    EXPECT_TRUE(FromJson<BigNumber>(ToJson(huge)) == huge);
    // Division drops the fraction towards zero: -7 / 2 is -3, not -4.
    EXPECT_TRUE(huge > 5u && BigNumber("-7") / 2 == -3);
    EXPECT_THROW(huge / 0, ArgumentError);

    EXPECT_TRUE(FromJson<BigNumber>(Json::Parse(R"({"stringValue":"abc"})")) == 0);
    EXPECT_TRUE(BigNumber("") == 0 && BigNumber("0x10") == 0);
    // The list must match exactly, so only 0x10 is logged, though the other unreadable texts also
    // gave zero.
    EXPECT_THAT(TakeErrors(), ElementsAre("Cannot parse big int 0x10"));
}

TEST_F(BigNumberTest, PackingKeepsTheLeadingDigits) {
    // The packed number is the count of dropped digits followed by the digits kept: 12345 loses
    // two, giving 2 and 123, and unpacks to 12300.
    const struct {
        int value, packed, unpacked;
    } cases[] = {{0, 0, 0},          {99, 99, 99},         {999, 999, 999},
                 {1000, 1100, 1000}, {12345, 2123, 12300}, {999999, 3999, 999000}};
    for (const auto& [value, packed, unpacked] : cases) {
        EXPECT_EQ(ToCompressedInt(value, 3), packed);
        EXPECT_EQ(BigNumber::FromCompressedInt(packed, 3).ToInt(), unpacked);
    }
    // Ten to the 30th has 31 digits; dropping 22 would need 22100000000, too large for an int, so
    // the result is 0.
    EXPECT_EQ(ToCompressedInt(BigInteger::Pow(10, 30), 9), 0);
    EXPECT_EQ(BigNumber::FromCompressedInt(2'147'483'647, 3).ToString().size(), 2003u);
    EXPECT_EQ(BigNumber(123000).ConvertToCompressedInt(3), 3123);
    EXPECT_EQ(BigNumber(1000).ConvertToCompressedInt(3), 2100);
}

TEST_F(BigNumberTest, FloatFactorsRoundBySize) {
    // The last argument is the scale to which the factor is cut: 1.59 in tenths is 15, and 2000 *
    // 15 / 10 is 3000.
    const std::pair<BigInteger, const char*> cases[] = {
        {MultiplyByFloat(5, 1.5f, 1000), "8"},
        {MultiplyByFloat(51, 1.5f, 1000), "76"},
        {MultiplyByFloat(2000, 1.59f, 10), "3000"},
        {MultiplyByDouble(5, 1.5, 1000), "7"},
        {DivideByFloat(3000, 1.5f, 1000), "2000"},
        {DivideByFloat(3, 0.01f, 10), "30"},
        {BigNumberPow(7, 0), "1"},
        {BigNumberPow(2.5f, 1), "2"},
        {BigNumberPow(2.5f, 9), "3812"},
        {BigNumberPow(10, 21), "1000000000000000000000"}};
    for (const auto& [result, expected] : cases)
        EXPECT_EQ(result.ToString(), expected);
}

} // namespace
} // namespace Testing
