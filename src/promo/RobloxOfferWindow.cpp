#include "promo/RobloxOfferWindow.h"

#include "kernel/App.h"
#include "kernel/services/IServerTime.h"
#include "platform/scene/SetAllActive.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Slider.h"
#include "ui/formatting/UIExtentions.h"

namespace CorvexFramework::Roblox::UI {

void RobloxOfferWindow::Describe(TypeBuilder<RobloxOfferWindow>& type) {
    type.Base<Window>()
        .Field("watchAdButton", &RobloxOfferWindow::watchAdButton)
        .Field("claimRewardButton", &RobloxOfferWindow::claimRewardButton)
        .Field("claimLevelRewardButton", &RobloxOfferWindow::claimLevelRewardButton)
        .Field("okayButton", &RobloxOfferWindow::okayButton)
        .Field("adsCounterText", &RobloxOfferWindow::adsCounterText)
        .Field("taskCooldownTimer", &RobloxOfferWindow::taskCooldownTimer)
        .Field("taskDescription", &RobloxOfferWindow::taskDescription)
        .Field("progressSlider", &RobloxOfferWindow::progressSlider)
        .Field("levelRewardCompletedState", &RobloxOfferWindow::levelRewardCompletedState)
        .Field("levelRewardClaimedState", &RobloxOfferWindow::levelRewardClaimedState)
        .Field("levelRewardActiveState", &RobloxOfferWindow::levelRewardActiveState)
        .Field("taskActiveObjects", &RobloxOfferWindow::taskActiveObjects)
        .Field("taskReadyObjects", &RobloxOfferWindow::taskReadyObjects)
        .Field("taskOnCooldownObjects", &RobloxOfferWindow::taskOnCooldownObjects);
}

void RobloxOfferWindow::Init(Windows::WindowsManager& windows) {
    Window::Init(windows);
    claimRewardButton->onClick.Add(this, &RobloxOfferWindow::OnClaimRewardClick);
    claimLevelRewardButton->onClick.Add(this, &RobloxOfferWindow::OnClaimLevelRewardClick);
    okayButton->onClick.Add(this, &RobloxOfferWindow::OnOkayClick);
    watchAdButton->onClick.Add(this, &RobloxOfferWindow::OnWatchAdClick);
}

void RobloxOfferWindow::OnAppInitialized() {
    App::Core()->ServerTime()->Now().OnValueChanged.Add(this,
                                                        [this](std::int64_t) { UpdateTimer(); });
}

void RobloxOfferWindow::OnStartShowing(const Ref<IRobloxPromoManager>& promo) {
    manager = promo;
    manager->OnStateUpdated.Remove(this, &RobloxOfferWindow::SetContent);
    manager->OnStateUpdated.Add(this, &RobloxOfferWindow::SetContent);
    SetContent();
}

void RobloxOfferWindow::SetContent() {
    SetLevelTaskContent();
    SetAdsTaskContent();
    UpdateTimer();
}

void RobloxOfferWindow::SetLevelTaskContent() {
    const bool claimed = manager->IsRewardClaimed(TaskType::ReachLevel);
    const bool done = manager->IsTaskCompleted(TaskType::ReachLevel);
    levelRewardClaimedState->SetActive(claimed);
    levelRewardActiveState->SetActive(!claimed && !done);
    levelRewardCompletedState->SetActive(!claimed && done);
}

void RobloxOfferWindow::SetAdsTaskContent() {
    const bool onCooldown = manager->IsTaskOnCooldown(TaskType::WatchVideoAds);
    const bool ready = !onCooldown && manager->IsTaskCompleted(TaskType::WatchVideoAds);
    const bool counting = !onCooldown && !ready;
    SetAllActive(taskActiveObjects, counting);
    SetAllActive(taskOnCooldownObjects, onCooldown);
    SetAllActive(taskReadyObjects, ready);
    okayButton->Owner().SetActive(onCooldown);
    claimRewardButton->Owner().SetActive(ready);
    watchAdButton->Owner().SetActive(counting);

    const int watched = manager->GetWatchedAdsCount();
    const int target = manager->GetTargetAdsWatchCount();
    adsCounterText->SetText(fmt::format("{}/{}", watched, target));
    taskDescription->SetText(Localize("watch_ads_for_robux", {std::to_string(target)}));
    progressSlider->SetValue(target > 0 ? static_cast<float>(watched) / target : 1);
}

void RobloxOfferWindow::UpdateTimer() {
    if (!IsShown() || !manager || !manager->IsTaskOnCooldown(TaskType::WatchVideoAds))
        return;
    const std::int64_t seconds = manager->GetTimeTillTaskCooldownEnd(TaskType::WatchVideoAds);
    if (seconds >= 0)
        taskCooldownTimer->SetText(Utils::UIExtentions::ToTimerString(seconds));
}

void RobloxOfferWindow::Claim(TaskType task) {
    Hide();
    manager->ShowReward(task);
}

} // namespace CorvexFramework::Roblox::UI
