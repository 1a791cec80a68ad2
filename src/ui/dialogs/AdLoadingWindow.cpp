/*
 * Polls for a rewarded advertisement once the window is shown, and settles the result once. The
 * isWaiting flag decides who settles it: while it is set, hiding the window gives false; once
 * cleared, the advertisement or the time-out does.
 */
#include "ui/dialogs/AdLoadingWindow.h"

namespace CorvexFramework::Utils::UI {

void AdLoadingWindow::Describe(TypeBuilder<AdLoadingWindow>& type) {
    type.Base<Window>();
}

void AdLoadingWindow::OnStartShowing(const Args&) {
    isWaiting = true;
}

void AdLoadingWindow::OnShown() {
    SetCloseButtonActive(true);
    StopAllRoutines();
    StartRoutine(WaitForAdvertisement(Arguments().placementId));
}

void AdLoadingWindow::OnStartHiding() {
    StopAllRoutines();
    if (std::exchange(isWaiting, false))
        Resolve(false);
}

// The id is taken by value because the coroutine outlives the call that starts it.
Routine AdLoadingWindow::WaitForAdvertisement(std::string placementId) {
    float remaining = Arguments().timeout;
    while (!IsAboutToHide()) {
        // Readiness is tested before the clock, so an advertisement that arrives in the last frame
        // still wins. With a timeout of 1 and frames of 0.4, the third pass reaches -0.2 and gives
        // up.
        if (Arguments().adsManager && Arguments().adsManager->IsRewardedReady()) {
            ShowAdvertisement(placementId);
            break;
        }
        remaining -= GetClock().UnscaledDeltaTime();
        if (remaining < 0) {
            TimeOut();
            break;
        }
        co_await NextFrame();
    }
}

void AdLoadingWindow::ShowAdvertisement(const std::string& placementId) {
    const IPromise<RewardedShowResult> outcome = Arguments().adsManager->ShowRewarded(placementId);
    isWaiting = false;
    outcome.Then(
        this,
        [this](RewardedShowResult result) { HideWith(result == RewardedShowResult::Success); },
        [this](const Exception&) { HideWith(false); });
}

void AdLoadingWindow::TimeOut() {
    // Cleared before HideWith, or OnStartHiding would settle the result as well.
    isWaiting = false;
    Log::Guard(Arguments().onTimeout);
    HideWith(false);
}

} // namespace CorvexFramework::Utils::UI
