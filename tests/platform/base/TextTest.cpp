/*
 * Tests the text helpers on the inputs where a looser reading would give a wrong answer, along
 * with the check on relative paths and the saturating integer arithmetic. The cases are
 * independent and need no engine state.
 */
#include "platform/base/Text.h"

#include "platform/base/Files.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

TEST(Text, FormatFillsKnownPlacesAndNeverRereadsAnArgument) {
    // {0} becomes "{1}", and that result isn't filled again. {2} has no argument, {x} is no number
    // and the last brace isn't closed, so they stay; doubled braces are no escape, so {{0}}
    // becomes {{1}}.
    EXPECT_EQ(Text::Format("{1}{0} {2} {x} {{0}} {0", {"{1}", "b"}), "b{1} {2} {x} {{1}} {0");
}

TEST(Text, NumbersParseWholeOrNotAtAll) {
    EXPECT_EQ(Text::ParseInt(" +12\r"), 12);
    EXPECT_EQ(Text::ParseFloat("-1.5e2"), -150);
    // These fail for both parsers. "1e99" is well formed but beyond the range of a float, and
    // "1,5" must not be cut short to 1.
    for (const char* text : {"", "+-1", "1,5", "12a", "nan", "inf", "1e99"}) {
        EXPECT_FALSE(Text::ParseInt(text)) << text;
        EXPECT_FALSE(Text::ParseFloat(text)) << text;
    }
}

TEST(Text, GroupedNumbersTakeCommasOnlyBetweenThousands) {
    // After a comma there must be exactly three digits, and at least one digit before the first.
    // Commas may not follow the decimal point, yet an exponent may: "+1,000e-3" is 1.
    const std::pair<const char*, std::optional<float>> cases[] = {{" 1,250.5\t", 1250.5f},
                                                                  {"-12,345,678", -12345678.f},
                                                                  {"+1,000e-3", 1.f},
                                                                  {"2.5", 2.5f},
                                                                  {"1,5", {}},
                                                                  {"1,2345", {}},
                                                                  {",250", {}},
                                                                  {"1,,250", {}},
                                                                  {"1,250,", {}},
                                                                  {"1.250,5", {}},
                                                                  {"+-1,000", {}},
                                                                  {"1,250a", {}}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(Text::ParseGroupedFloat(text), number) << text;
}

TEST(Text, UrlEncodingRoundTrips) {
    EXPECT_EQ(Text::UrlEncode("a&game=9 #ü"), "a%26game%3D9%20%23%C3%BC");
    // A plus sign decodes to a space and hex digits may be in either case; "%zz" and the cut-off
    // "%4" are no escapes and stay as they are.
    EXPECT_EQ(Text::UrlDecode("a%26+%c3%BC%zz%4"), "a& ü%zz%4");
}

TEST(Text, BrokenUtf8IsReplacedByteByByte) {
    EXPECT_EQ(Text::EncodeUtf8(Text::DecodeUtf8("aЖ€😀")), "aЖ€😀");
    // C0 80 is an overlong form of zero, and E2 82 lacks its third byte. Every bad byte gives its
    // own U+FFFD, and the "z" between them survives.
    EXPECT_EQ(Text::DecodeUtf8("\xC0\x80z\xE2\x82"), U"\uFFFD\uFFFDz\uFFFD\uFFFD");
}

TEST(Files, OnlyPlainRelativePathsStayInside) {
    // Dots inside a name are fine; it is ".." as a whole path segment that is refused.
    EXPECT_TRUE(Files::StaysInside("a/b..c/d.png"));
    for (const char* path : {"", "/etc/passwd", "..", "a/../../b", "a//b", "a\\b"})
        EXPECT_FALSE(Files::StaysInside(path)) << path;
}

TEST(Math, IntegersSaturate) {
    constexpr int Max = std::numeric_limits<int>::max(), Min = std::numeric_limits<int>::min();
    EXPECT_EQ(SaturatingAdd(Max, 1), Max);
    // 0 - Min is one more than an int can hold, so it stops at Max.
    EXPECT_EQ(SaturatingSubtract(0, Min), Max);
    EXPECT_EQ(SaturatingMultiply(Max, -2), Min);
    EXPECT_EQ(Saturate<int>(3e9f), Max);
    EXPECT_EQ(RoundToInt(std::nan("")), 0);
}

} // namespace
} // namespace Testing
