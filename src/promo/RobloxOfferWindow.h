#pragma once

#include "kernel/services/marketing/IRobloxPromoManager.h"
#include "ui/windows/Window.h"

namespace Platform {
class Label;
class Slider;
} // namespace Platform

namespace CorvexFramework::Roblox::UI {

/// Shows how far the promotion's two tasks have come, and leads to their rewards.
class RobloxOfferWindow final : public Windows::WindowWithArgs<Ref<IRobloxPromoManager>> {
public:
    static void Describe(TypeBuilder<RobloxOfferWindow>& type);

private:
    void Init(Windows::WindowsManager& windows) override;
    void OnAppInitialized() override;
    void OnStartShowing(const Ref<IRobloxPromoManager>& promo) override;

    void SetContent();
    void SetLevelTaskContent();
    void SetAdsTaskContent();
    void UpdateTimer();

    void OnWatchAdClick() { manager->TryProgressTask(TaskType::WatchVideoAds); }
    void OnClaimRewardClick() { Claim(TaskType::WatchVideoAds); }
    void OnClaimLevelRewardClick() { Claim(TaskType::ReachLevel); }
    void OnOkayClick() { Hide(); }
    void Claim(TaskType task);

    Ref<Button> watchAdButton, claimRewardButton, claimLevelRewardButton, okayButton;
    Ref<Label> adsCounterText, taskCooldownTimer, taskDescription;
    Ref<Slider> progressSlider;
    Ref<SceneObject> levelRewardCompletedState, levelRewardClaimedState, levelRewardActiveState;
    /// One group shows at a time, so no object may be in two.
    std::vector<Ref<SceneObject>> taskActiveObjects, taskReadyObjects, taskOnCooldownObjects;

    Ref<IRobloxPromoManager> manager;
};

} // namespace CorvexFramework::Roblox::UI
