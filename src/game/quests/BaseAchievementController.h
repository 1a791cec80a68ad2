#pragma once

#include "game/quests/IAchievementController.h"
#include "platform/scene/BindableEvent.h"

namespace Vaultrix::Scripts {

/// What the controllers of quests and of achievements have in common.
class BaseAchievementController : public Component, public virtual IAchievementController {
public:
    static void Describe(TypeBuilder<BaseAchievementController>& type);

    int GetRazezoz() const override;
    void Subscribe(EventHandler listener) override { OnSendEvent.Add(std::move(listener)); }
    AchievementConfigs GetConfigItems() const override { return _configItems; }

    EventHandlers OnSendEvent;

protected:
    /// Only the properties that have one of `tags` will count.
    void Attach(std::shared_ptr<AchievementManager> achievementManager,
                const Ref<Inventory>& inventory, const std::vector<Ref<Tag>>& tags);
    void RequireInit() const;
    void InitConfigs();
    /// Unlocks the configs whose conditions now hold, and takes all that is reached off the engine.
    Achievements UnlockReached();

    AchievementConfigs _configItems;
    /// Raised when something has unlocked.
    BindableEvent<> _updateEvent;

    std::shared_ptr<AchievementManager> _achievementManager;
    Ref<Inventory> _inventory;

private:
    Names _allTags;
};

} // namespace Vaultrix::Scripts
