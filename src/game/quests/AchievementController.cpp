/*
 * Runs the achievements that follow the best distance and three upgrade levels. Init defines the
 * configs in the engine and feeds it the stored values; after that OnEvent passes on the changes.
 * Both end in Check, which drops claimed configs and unlocks reached ones, but only OnEvent raises
 * the update event.
 */
#include "game/quests/AchievementController.h"

#include "game/economy/Inventory.h"

namespace Vaultrix::Scripts {

void AchievementController::Describe(TypeBuilder<AchievementController>& type) {
    type.Base<BaseAchievementController>()
        .Field("DistanceTag", &AchievementController::DistanceTag)
        .Field("JumpUpgradeTag", &AchievementController::JumpUpgradeTag)
        .Field("BoostUpgradeTag", &AchievementController::BoostUpgradeTag)
        .Field("GoldUpgradeTag", &AchievementController::GoldUpgradeTag)
        .Method("OnClaimClicked", &AchievementController::OnClaimClicked);
}

void AchievementController::Init(std::shared_ptr<AchievementManager> achievementManager,
                                 const Ref<Inventory>& inventory) {
    Attach(std::move(achievementManager), inventory,
           {DistanceTag, JumpUpgradeTag, BoostUpgradeTag, GoldUpgradeTag});
    // Properties are defined with the value 0, so they have to exist before the stored values are
    // written to them by tag.
    InitConfigs();
    SetValue(DistanceTag, Saturate<int>(inventory->BestResult()));
    SetValue(JumpUpgradeTag, inventory->JumpLevel());
    SetValue(BoostUpgradeTag, inventory->BoostLevel());
    SetValue(GoldUpgradeTag, inventory->GoldLevel());
    Check();
}

void AchievementController::OnEvent(Sender sender, const Event& event) {
    RequireInit();
    switch (event.Type) {
        case EventType::BestResult:
            SetValue(DistanceTag, Saturate<int>(event.As<InventoryEvent>().Value));
            break;
        case EventType::ItemUpgraded: {
            const auto& upgrade = event.As<InventoryUpgradeEvent>();
            SetValue(TagOf(upgrade.UpgradedItem), upgrade.Level);
            break;
        }
        case EventType::OnClaimGold:
            OnClaimGoldClicked(event);
            break;
        // Passed on to this controller's own subscribers, which have no direct link to the
        // inventory here.
        case EventType::Rublin:
        case EventType::AchievementClaimed:
            OnSendEvent.Invoke(sender, event);
            break;
        default:
            break;
    }
    // Runs for event types the switch ignores as well, so claimed configs also leave the list on
    // those.
    if (Check())
        _updateEvent.Invoke();
}

bool AchievementController::Check() {
    DropClaimed();
    return !UnlockReached().empty();
}

void AchievementController::DropClaimed() {
    std::erase_if(_configItems, [](const auto& config) { return config->IsClaimed(); });
}

Routine AchievementController::DropClaimedLater() {
    // Unlike Check, which erases at once, this leaves the list alone until the frame is over.
    co_await EndOfFrame();
    DropClaimed();
}

void AchievementController::SetValue(const Ref<Tag>& tag, int value) {
    // TagOf gives an empty handle for an upgrade it does not know, and the value is then dropped
    // here.
    if (tag)
        _achievementManager->SetValueWithTag({tag->Name()}, value);
}

Ref<Tag> AchievementController::TagOf(UpgradeButtonType upgrade) const {
    switch (upgrade) {
        case UpgradeButtonType::Jump:
            return JumpUpgradeTag;
        case UpgradeButtonType::Boost:
            return BoostUpgradeTag;
        case UpgradeButtonType::Gold:
            return GoldUpgradeTag;
    }
    return {};
}

} // namespace Vaultrix::Scripts
