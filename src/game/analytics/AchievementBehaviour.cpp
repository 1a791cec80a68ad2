#include "game/analytics/AchievementBehaviour.h"

#include "game/app/PlayfabApp.h"
#include "game/economy/Inventory.h"

namespace Vaultrix::Scripts {

void AchievementBehaviour::WhenCreated() {
    _playfabBoot = GetComponent<Playfab::PlayfabBoot>();
}

void AchievementBehaviour::OnEvent(Sender source, const Event& msg) {
    if (msg.Type == EventType::ItemUpgraded) {
        OnItemUpgraded(msg.As<InventoryUpgradeEvent>().UpgradedItem);
    } else if (msg.Type == EventType::OnClaimGold) {
        const auto& claim = msg.As<WndEvent>();
        if (claim.Multiplier >= Constants::AD_MULTIPLIER_NORMAL && claim.WndType == WndType::JumpReward)
            IncrementQuest("jumps_quest", 1);
    } else if (msg.Type == EventType::BestResult) {
        const Inventory& inventory = *source.As<Inventory>();
        IncrementAchievement("distance_achievement", Saturate<int>(inventory.BestResult() - inventory.PrevBestResult));
    }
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
