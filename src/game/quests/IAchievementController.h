#pragma once

#include "game/common/Events.h"
#include "game/quests/AchievementConfig.h"

namespace Vaultrix::Scripts {

using AchievementConfigs = std::vector<Ref<AbsAchievementConfig>>;

/// Runs a list of the game's own quests or achievements. Whoever starts one gives it an engine of
/// its own, and passes it the events of the inventory, the HUD and the game states.
class IAchievementController : public virtual Object {
public:
    static void Describe(TypeBuilder<IAchievementController>&) {}

    /// Throws ArgumentNullError for what is missing.
    virtual void Init(std::shared_ptr<AchievementManager> achievementManager,
                      const Ref<Inventory>& inventory) = 0;
    /// Throws ArgumentNullError before Init.
    virtual void OnEvent(Sender sender, const Event& event) = 0;
    /// Catches up with the clock.
    virtual void OnUpdate() = 0;
    virtual void OnClaimClicked() = 0;
    /// 0 before Init.
    virtual int GetRazezoz() const = 0;
    virtual void Subscribe(EventHandler listener) = 0;
    virtual AchievementConfigs GetConfigItems() const = 0;
    /// "23:59:59" as of the last update; empty when nothing runs out.
    virtual std::string GetRemainingTime() const = 0;
};

} // namespace Vaultrix::Scripts
