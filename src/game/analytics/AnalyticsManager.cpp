/*
 * Turns game events into calls on each analytics provider, and running totals into milestone
 * events. The constructor defines a property and an achievement for each milestone, all of them
 * starting from the player's present totals, and discards those already reached. Later events move
 * the properties of one series, found by its tag, and ProcessAchievements then reports what has
 * newly unlocked. Events that have no series go straight to the providers through Report.
 */
#include "game/analytics/AnalyticsManager.h"

namespace Vaultrix::Scripts {

using Provider = AnalyticsProviders::AnalyticsProvider;

AnalyticsManager::AnalyticsManager(std::unique_ptr<AchievementManager> achievementManager,
                                   const Ref<Inventory>& inventory, Providers analyticsProviders)
    : m_AchievementManager(std::move(achievementManager)),
      m_AnalyticsProviders(std::move(analyticsProviders)) {
    // The test reads the member because the parameter of the same purpose has been moved from by
    // now and is null.
    if (!m_AchievementManager || !inventory)
        throw ArgumentNullError("AnalyticsManager");

    // Expands to 1 and 5, then 10 and 20, 50, 100 to 300 by hundreds, 500 to 2000 by five
    // hundreds, and 5000. Ranges of one series must not share a value, since defining the same
    // property name twice throws.
    RegisterSeries(JUMPS, inventory->JumpsTotal(),
                   {{1, 5, 4},
                    {10, 20, 10},
                    {50, 50, 0},
                    {100, 300, 100},
                    {500, 2000, 500},
                    {5000, 5000, 10'000}});
    RegisterSeries(DISTANCE, Saturate<int>(inventory->BestResult()),
                   {{100, 900, 100},
                    {1000, 9000, 1000},
                    {10'000, 90'000, 10'000},
                    {100'000, 1'000'000, 100'000}});
    // Levels 2 to 19 one by one, 20 to 45 by fives and 50 to 200 by tens. The three upgrades share
    // this list, and their names keep the properties apart.
    const std::initializer_list<Range> levels = {{2, 19, 1}, {20, 45, 5}, {50, 200, 10}};
    RegisterSeries(UPGRADE_JUMP, inventory->JumpLevel(), levels);
    RegisterSeries(UPGRADE_BOOST, inventory->BoostLevel(), levels);
    RegisterSeries(UPGRADE_GOLD, inventory->GoldLevel(), levels);

    // Those that are passed already were reported before this start.
    m_AchievementManager->RemoveUnlocked(m_AchievementManager->CheckAchievements());
}

void AnalyticsManager::RegisterSeries(const char* series, int total,
                                      std::initializer_list<Range> ranges) {
    for (const auto& [min, max, step] : ranges) {
        // The series name serves as the tag too, which is how Advance later reaches all the
        // milestones of a series at once.
        RegisterConditionInRange(series, Constraint::ACTIVE_IF_GREATER_THAN_OR_EQUALS_TO, total,
                                 min, max, step, {series});
    }
}

void AnalyticsManager::RegisterConditionInRange(const std::string& name, Constraint constraint,
                                                int initialValue, int minVal, int maxVal, int step,
                                                const Names& tags) {
    // The counter has 64 bits so that the last addition cannot overflow when maxVal is close to
    // the limit of int. A step below 1 is taken as 1, so the range 50, 50, 0 defines 50 alone and
    // the loop still ends.
    for (std::int64_t value = minVal; value <= maxVal; value += std::max(step, 1)) {
        const std::string property = fmt::format("{}_{}", name, value);
        m_AchievementManager->DefineProperty(property, initialValue, constraint,
                                             static_cast<int>(value), tags);
        // Each achievement depends on a single property, so milestones unlock independently:
        // Jumps_10_ach needs only Jumps_10.
        m_AchievementManager->DefineAchievement(property + "_ach", {property});
    }
}

void AnalyticsManager::OnEvent(Sender, const Event& msg) {
    // A lambda, so that the message is read as an InventoryEvent only in the cases that call it;
    // other cases carry other event types.
    const auto wholeValue = [&] { return Saturate<int>(msg.As<InventoryEvent>().Value); };

    switch (msg.Type) {
        case EventType::BestResult:
            return Advance(DISTANCE, wholeValue());
        case EventType::EnterState:
            if (msg.As<GameStateEvent>().StateType == GameStateType::OnReward) {
                // This event brings no total, so each remaining jump property goes up by 1 from
                // the total it was given at the start.
                m_AchievementManager->AddValueWithTag({JUMPS}, 1);
                ProcessAchievements({JUMPS}, JUMPS);
            }
            return;
        case EventType::OnClaimGold:
            return OnClaimGold(msg.As<WndEvent>());
        case EventType::ItemUpgraded:
            return OnItemUpgraded(msg.As<InventoryUpgradeEvent>());
        case EventType::InterstitialAdOpened:
            return Report(&Provider::InterstitialOpened);
        case EventType::InterstitialAdClosed:
            return Report(&Provider::InterstitialClosed);
        case EventType::RewardedVideoOpened:
            return Report(&Provider::RewardedVideoOpened);
        case EventType::RewardedVideoClosed:
            if (msg.As<RewardedVideoClosed>().Success)
                Report(&Provider::RewardedVideoClosed);
            return;
        case EventType::NewSession:
            // The event carries a number, and only the value 1 is passed on.
            if (wholeValue() == 1)
                Report(&Provider::NewSession);
            return;
        case EventType::SessionEnd:
            return Report(&Provider::SessionJumps, wholeValue());
        case EventType::FirstJump:
            return Report(&Provider::FirstJump);
        case EventType::FacebookLogin:
            return Report(&Provider::FacebookLogIn);
        default:
            return;
    }
}

void AnalyticsManager::OnClaimGold(const WndEvent& claim) {
    if (claim.Multiplier < Constants::AD_MULTIPLIER_NORMAL)
        return;
    if (claim.WndType == WndType::JumpReward)
        Report(&Provider::ClaimGoldRewarded, claim.Multiplier);
    else if (claim.WndType == WndType::OfflineReward)
        Report(&Provider::ClaimGoldRewarded_Offline, claim.Multiplier);
}

void AnalyticsManager::OnItemUpgraded(const InventoryUpgradeEvent& upgrade) {
    switch (upgrade.UpgradedItem) {
        case UpgradeButtonType::Jump:
            return Advance(UPGRADE_JUMP, upgrade.Level);
        case UpgradeButtonType::Boost:
            return Advance(UPGRADE_BOOST, upgrade.Level);
        case UpgradeButtonType::Gold:
            return Advance(UPGRADE_GOLD, upgrade.Level);
    }
}

// Takes the new total of the series, not the gain, and writes it to every property with that tag
// before checking. The order matters, as the check looks at the stored values.
void AnalyticsManager::Advance(const char* series, int total) {
    m_AchievementManager->SetValueWithTag({series}, total);
    ProcessAchievements({series}, series);
}

void AnalyticsManager::ProcessAchievements(const Names& tags, const std::string& eventName) {
    // One call can return several milestones: if the best distance goes from 250 to 520, those for
    // 300, 400 and 500 unlock together.
    const Achievements reached = m_AchievementManager->CheckAchievements(tags);
    for (const auto& milestone : reached) {
        for (const std::string& property : milestone->Props) {
            // The milestone's own threshold is reported and not the total reached, so in that case
            // the three events carry 300, 400 and 500, never 520.
            const int value = m_AchievementManager->GetActivationValue(property);
            Report(&Provider::CustomEvent, eventName,
                   AnalyticsProviders::EventParams{{VALUE, std::to_string(value)}});
        }
    }
    m_AchievementManager->RemoveUnlocked(reached);
}

} // namespace Vaultrix::Scripts
