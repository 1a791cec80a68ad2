#pragma once

#include "game/quests/IAchievementController.h"

namespace Vaultrix::Scripts {

/// A row of the achievements window.
class AchievementItem_Roblox final : public Component {
public:
    static void Describe(TypeBuilder<AchievementItem_Roblox>& type);

    /// All three throw ArgumentNullError without a config.
    void Init(const Ref<AbsAchievementConfig>& config);
    void Refresh();
    void OnClaimClicked() { Config().Claim(_claimButton); }

private:
    AbsAchievementConfig& Config() const;

    Ref<Image> _icon;
    Ref<Label> _title, _progressText, _rewardText;
    Ref<Slider> _slider;
    Ref<Button> _claimButton;
    std::vector<Ref<SceneObject>> _stars;

    Ref<AbsAchievementConfig> _config;
};

/// The game's own achievements and quests, a tab each. A row shows the lowest unclaimed grade of
/// one group.
class AchievementWnd_Roblox final : public BaseWnd {
public:
    static void Describe(TypeBuilder<AchievementWnd_Roblox>& type);

    WndType GetWndType() const override { return WndType::Roblox; }
    using BaseWnd::Init;
    /// Only the first call counts. Throws ArgumentNullError for an empty handle.
    void Init(const Ref<IAchievementController>& achievementController,
              const Ref<IAchievementController>& questController);
    void OnEvent(Sender sender, const Event& event);

    void OnAchievementTabClicked() { ShowTab(_achievementController); }
    void OnQuestsTabClicked() { ShowTab(_questController); }
    void OnTradeClick() {}

    /// Throws ArgumentNullError for an empty handle.
    void CreateItems(const Ref<IAchievementController>& controller);
    void OnRefreshItems();
    void OnAchievementClaimed(const Event&) { RebuildItems(); }
    /// Makes the rows anew in half a second, or when it is next shown.
    void RebuildItems();

private:
    void WhenEnabled() override;
    void EachFrame() override;

    void ShowTab(const Ref<IAchievementController>& controller);
    Routine RebuildItemsLater();

    Ref<SceneObject> _container, _achievementItemTemplate;
    Ref<Label> _razezozText, _timerText;
    Ref<Button> _achievementButton, _questButton;
    /// In seconds.
    float _updateInterval = 1;

    Ref<IAchievementController> _achievementController, _questController, _currentController;
    bool _inited = false, itemsAreStale = false;
    /// The seconds since the last update.
    float _timer = 0;
};

} // namespace Vaultrix::Scripts
