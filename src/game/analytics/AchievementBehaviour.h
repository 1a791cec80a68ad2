#pragma once

#include "game/common/Events.h"

namespace Vaultrix::Playfab {
class PlayfabBoot;
}

namespace Vaultrix::Scripts {

class Inventory;

/// Reports upgrades, gains in the best distance and multiplied run rewards to the progress
/// tracker, through the boot component on its own object.
class AchievementBehaviour final : public Component {
public:
    static void Describe(TypeBuilder<AchievementBehaviour>& type) { type.Base<Component>(); }

    /// The source of BestResult must be the inventory.
    void OnEvent(Sender source, const Event& msg);

    void IncrementAchievement(const std::string& id, int value);
    void IncrementQuest(const std::string& id, int value);

private:
    void WhenCreated() override;

    void OnClaimGold(const WndEvent& claim);
    void OnBestResult(const Inventory& inventory);
    void OnItemUpgraded(UpgradeButtonType item);

    Ref<Playfab::PlayfabBoot> _playfabBoot;
};

} // namespace Vaultrix::Scripts
