/*
 * Tests which game events reach the analytics provider and in what words. The fixture saves some
 * totals, builds the manager with a provider that writes to the log, and turns whatever an event
 * logs into one string, where an empty string means nothing was reported.
 */
#include "game/RegisterTypes.h"
#include "game/analytics/AnalyticsManager.h"
#include "platform/base/Text.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace Vaultrix::Scripts;

class GameAnalyticsTest : public EngineTest {
protected:
    GameAnalyticsTest() {
        Vaultrix::RegisterGameTypes(engine->types);
        UsePackagedAssets();
        // These totals have to be in place before the manager is built; the milestones expected
        // below are counted from them.
        SaveLoad::Instance().BestResult.Set(950);
        SaveLoad::Instance().JumpCounter.Set(4);
        SaveLoad::Instance().BoostLevel.Set(17);
        analytics.emplace(
            std::make_unique<AchievementManager>(), &Inventory::Instance(),
            AnalyticsManager::Providers{
                std::make_shared<AnalyticsProviders::AnalyticsProvider_EditorMode>()});
    }

    /// What the provider logs for an event, less its own name.
    std::string Report(const Vaultrix::Scripts::Event& event) {
        // Taking the log also empties it, so a report holds just the lines of its own event,
        // joined by "; " when there are several.
        analytics->OnEvent(nullptr, event);
        return Text::Replace(Text::Join(TakeLog(Log::Level::Info), "; "),
                             "AnalyticsProvider_EditorMode ", "");
    }

    // Optional so that its construction can wait for the body of the fixture's constructor.
    std::optional<AnalyticsManager> analytics;
};

TEST_F(GameAnalyticsTest, EachMilestoneBeyondTheSavedTotalsIsReportedOnce) {
    // From the saved 950, a result of 2100 passes both 1000 and 2000, and each gets its own
    // report.
    EXPECT_EQ(Report(InventoryEvent(EventType::BestResult, 2100)),
              "CustomEvent eventName: FlyDistance  key: value val: 1000; "
              "CustomEvent eventName: FlyDistance  key: value val: 2000");
    // Below 3000 no further milestone is passed.
    EXPECT_EQ(Report(InventoryEvent(EventType::BestResult, 2999.9f)), "");

    const GameStateEvent runEnded(GameStateType::OnReward, EventType::EnterState);
    // The saved counter is 4, so this run is the fifth jump; the sixth is no milestone.
    EXPECT_EQ(Report(runEnded), "CustomEvent eventName: Jumps  key: value val: 5");
    EXPECT_EQ(Report(runEnded), "");

    const auto boost = [&](int level) {
        return Report(
            InventoryUpgradeEvent(EventType::ItemUpgraded, 0, UpgradeButtonType::Boost, level));
    };
    EXPECT_EQ(boost(19), "CustomEvent eventName: Upgrade_Boost  key: value val: 19");
    // Going from 19 to 21 passes 20, and the report names that milestone, not the level reached.
    EXPECT_EQ(boost(21), "CustomEvent eventName: Upgrade_Boost  key: value val: 20");
}

TEST_F(GameAnalyticsTest, OnlyMultipliedClaimsWatchedVideosAndTheFirstSessionAreReported) {
    // A multiplier of 1 is a plain claim and stays silent. Above that, the window decides which
    // event name is used.
    const auto claim = [&](WndType wnd, int multiplier) {
        return Report(WndEvent(EventType::OnClaimGold, nullptr, wnd, multiplier));
    };
    EXPECT_EQ(claim(WndType::JumpReward, 1), "");
    EXPECT_EQ(claim(WndType::JumpReward, 2), "ClaimGoldRewarded multiplier: 2");
    EXPECT_EQ(claim(WndType::OfflineReward, 3), "ClaimGoldRewarded_Offline multiplier: 3");
    EXPECT_EQ(Report(RewardedVideoClosed(EventType::RewardedVideoClosed, false)), "");
    EXPECT_EQ(Report(RewardedVideoClosed(EventType::RewardedVideoClosed, true)),
              "RewardedVideoClosed");
    EXPECT_EQ(Report(InventoryEvent(EventType::NewSession, 1)), "NewSession");
    EXPECT_EQ(Report(InventoryEvent(EventType::NewSession, 2)), "");
    EXPECT_EQ(Report(InventoryEvent(EventType::SessionEnd, 7)), "SessionJumps 7");
}

} // namespace
} // namespace Testing
