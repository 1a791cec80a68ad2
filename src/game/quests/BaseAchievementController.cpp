/*
 * Holds what the quest and achievement controllers share: the configs, the engine, the inventory
 * and the tag names the engine is asked about. Attach has to come first, because InitConfigs and
 * UnlockReached work on what it stores.
 */
#include "game/quests/BaseAchievementController.h"

#include "game/economy/Inventory.h"

namespace Vaultrix::Scripts {

void BaseAchievementController::Describe(TypeBuilder<BaseAchievementController>& type) {
    type.Base<Component>()
        .Base<IAchievementController>()
        .Field("_configItems", &BaseAchievementController::_configItems)
        .Field("_updateEvent", &BaseAchievementController::_updateEvent);
}

int BaseAchievementController::GetRazezoz() const {
    return _inventory ? _inventory->Razezoz() : 0;
}

void BaseAchievementController::Attach(std::shared_ptr<AchievementManager> achievementManager,
                                       const Ref<Inventory>& inventory,
                                       const std::vector<Ref<Tag>>& tags) {
    // Both checks precede the first change, so a missing argument leaves an earlier attachment as
    // it was.
    if (!achievementManager)
        throw ArgumentNullError("achievementManager");
    if (!inventory)
        throw ArgumentNullError("inventory");
    // Lets Attach run again without collecting names twice.
    _allTags.clear();
    for (const Ref<Tag>& tag : tags)
        _allTags.push_back(tag->Name());
    _achievementManager = std::move(achievementManager);
    _inventory = inventory;
}

void BaseAchievementController::RequireInit() const {
    if (!_achievementManager)
        throw ArgumentNullError("_achievementManager");
}

void BaseAchievementController::InitConfigs() {
    for (const Ref<AbsAchievementConfig>& config : _configItems)
        config->Init(_achievementManager, _inventory);
}

Achievements BaseAchievementController::UnlockReached() {
    const Achievements reached = _achievementManager->CheckAchievements(_allTags);
    for (const Ref<AbsAchievementConfig>& config : _configItems) {
        // Matched by the name under which the config defined its achievement. A reached entry
        // without a config, such as the quest timer, unlocks nothing but is still returned to the
        // caller.
        if (std::ranges::find(reached, config->Name(), &Achievement::Name) != reached.end())
            config->Unlock();
    }
    _achievementManager->RemoveUnlocked(reached);
    return reached;
}

} // namespace Vaultrix::Scripts
