/*
 * Sorts events by type, picks an id and an amount for each, and hands them to the boot component,
 * which passes them on to the progress tracker. Upgrades and claims count 1 each, while a new best
 * distance counts by its gain. The component is looked up at creation, so no event may be handled
 * before that.
 */
#include "game/analytics/AchievementBehaviour.h"

#include "game/app/PlayfabApp.h"
#include "game/economy/Inventory.h"

namespace Vaultrix::Scripts {

void AchievementBehaviour::WhenCreated() {
    _playfabBoot = GetComponent<Playfab::PlayfabBoot>();
}

void AchievementBehaviour::OnEvent(Sender source, const Event& msg) {
    switch (msg.Type) {
        case EventType::ItemUpgraded:
            return OnItemUpgraded(msg.As<InventoryUpgradeEvent>().UpgradedItem);
        case EventType::OnClaimGold:
            return OnClaimGold(msg.As<WndEvent>());
        case EventType::BestResult:
            return OnBestResult(*source.As<Inventory>());
        default:
            return;
    }
}

void AchievementBehaviour::OnClaimGold(const WndEvent& claim) {
    // A claim for any other window, or with a multiplier below the constant, leaves the quest as
    // it is.
    if (claim.Multiplier >= Constants::AD_MULTIPLIER_NORMAL && claim.WndType == WndType::JumpReward)
        IncrementQuest("jumps_quest", 1);
}

void AchievementBehaviour::OnBestResult(const Inventory& inventory) {
    // What goes out is an increment, so a best that rises from 120 to 150 sends 30. PrevBestResult
    // must still hold the old best when the event arrives.
    const float gain = inventory.BestResult() - inventory.PrevBestResult;
    IncrementAchievement("distance_achievement", Saturate<int>(gain));
}

void AchievementBehaviour::OnItemUpgraded(UpgradeButtonType item) {
    switch (item) {
        case UpgradeButtonType::Jump:
            return IncrementAchievement("upgrade_jump_achievement", 1);
        case UpgradeButtonType::Boost:
            return IncrementAchievement("upgrade_boost_achievement", 1);
        case UpgradeButtonType::Gold:
            return IncrementAchievement("upgrade_offline_gold_achievement", 1);
    }
}

void AchievementBehaviour::IncrementAchievement(const std::string& id, int value) {
    _playfabBoot->IncrementAchievement(id, value);
}

void AchievementBehaviour::IncrementQuest(const std::string& id, int value) {
    _playfabBoot->IncrementQuest(id, value);
}

} // namespace Vaultrix::Scripts
