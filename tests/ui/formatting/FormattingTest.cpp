/*
 * Checks how times, multipliers and big numbers become text, and what two number maps give beyond
 * their last entry.
 */
#include "platform/widgets/Label.h"
#include "ui/PiecesTest.h"
#include "ui/formatting/FloatMap.h"
#include "ui/formatting/UIExtentions.h"

namespace Testing {
namespace {

using namespace UIExtentions;
using FormattingTest = PiecesTest;

TEST_F(FormattingTest, TimesReadInTheirLargestUnit) {
    Start();
    ILocalizationManager& texts = *Get<ILocalizationManager>();
    // Fractions are dropped and negative times count as 0. The timer gains hours at 3600 and days
    // at 86400, so 90061 = 86400 + 3600 + 61 reads "01d01h", while the duration keeps just "1 d".
    const struct {
        double seconds;
        const char *timer, *duration;
    } cases[] = {{-75, "00:00", "0 s"},       {59.9, "00:59", "59 s"},
                 {60, "01:00", "1 min"},      {3600, "01:00:00", "1 h"},
                 {86399, "23:59:59", "23 h"}, {86400, "01d00h", "1 d"},
                 {90061, "01d01h", "1 d"},    {123 * 86400, "123d00h", "123 d"}};
    for (const auto& [seconds, timer, duration] : cases) {
        EXPECT_EQ(ToTimerString(seconds), timer);
        EXPECT_EQ(ToDurationString(seconds, texts), duration);
    }
    EXPECT_EQ(ToTimeAgoString(std::chrono::minutes(5), texts), "5 min ago");
}

TEST_F(FormattingTest, AMultiplierHasADecimalOnlyWhenItIsNotWhole) {
    // Zero gives no text at all. 1.99 is not whole, so it keeps its decimal even when rounding
    // makes that "2.0".
    const std::pair<float, const char*> cases[] = {
        {0, ""}, {3, "x 3"}, {0.5f, "x 0.5"}, {1.25f, "x 1.3"}, {1.99f, "x 2.0"}};
    for (const auto& [multiplier, text] : cases)
        EXPECT_EQ(ToMultiplierString(multiplier), text);
}

TEST_F(FormattingTest, ALabelFollowsABigNumberWhileItLives) {
    StatefulEvent<BigNumber> gold(999);
    const Ref<Label> label = Spawn<Label>();
    SubscribeToEvent(*label, gold);
    EXPECT_EQ(label->GetText(), "999");
    gold.SetValue(1050);
    EXPECT_EQ(label->GetText(), "1,05K");
    label->Owner().Destroy();
    Step();
    // A listener left behind would write to a destroyed label at the next change.
    EXPECT_TRUE(gold.OnValueChanged.IsEmpty());
}

TEST_F(FormattingTest, OnlyTheSimpleMapStopsAtItsEnds) {
    EXPECT_EQ((FloatMap{10, 20}.Evaluate(2)), 20);
    // The line from (0, 100) to (10, 200) goes on at 10 per unit: 100 + 20 * 10 = 300.
    EXPECT_EQ((FloatMap2{0, 10, 100, 200}.Evaluate(20)), 300);
}

} // namespace

} // namespace Testing
