#pragma once

#include "game/quests/BaseAchievementController.h"

namespace Vaultrix::Scripts {

/// Achievements over the best distance and the upgrade levels. A claimed one leaves the list.
class AchievementController final : public BaseAchievementController {
public:
    static void Describe(TypeBuilder<AchievementController>& type);

    void Init(std::shared_ptr<AchievementManager> achievementManager,
              const Ref<Inventory>& inventory) override;
    void OnEvent(Sender sender, const Event& event) override;
    void OnUpdate() override {}
    /// Drops the claimed ones at the end of the frame.
    void OnClaimClicked() override { StartRoutine(DropClaimedLater()); }
    std::string GetRemainingTime() const override { return ""; }

    void OnClaimGoldClicked(const Event&) { Check(); }

private:
    /// Whether anything has unlocked.
    bool Check();
    void DropClaimed();
    Routine DropClaimedLater();
    void SetValue(const Ref<Tag>& tag, int value);
    Ref<Tag> TagOf(UpgradeButtonType upgrade) const;

    Ref<Tag> DistanceTag, JumpUpgradeTag, BoostUpgradeTag, GoldUpgradeTag;
};

} // namespace Vaultrix::Scripts
