/*
 * Plays the part of an ads module without any SDK. A rewarded request raises its opening events at
 * once, waits on the timer, and then Grant settles the promise and raises the closing events. The
 * placement is shared by all requests, so overlapping ones report the latest.
 */
#include "ads/DummyAdsManager.h"

#include "kernel/services/ITimer.h"
#include "platform/base/Log.h"

namespace CorvexFramework::AdsManager {

void DummyAdsManager::Describe(TypeBuilder<DummyAdsManager>& type) {
    type.Base<Module>().Base<IAdsManager>().Attribute(DependsOn<ITimer>());
}

IPromise<RewardedShowResult> DummyAdsManager::ShowRewarded(const std::string& placementId) {
    currentPlacement = placementId;
    OnRewardedAttemptToShow.Invoke(placementId);
    OnRewardedShowStarted.Invoke(placementId);

    const auto result = Promise<RewardedShowResult>::Create();
    GetApp().Timer()->WaitFor(1).Then(
        this, [this, result] { Grant(result); },
        [this](const Exception&) { OnRewardedError.Invoke({}); });
    return result;
}

void DummyAdsManager::Grant(const Promise<RewardedShowResult>& result) {
    try {
        result.Resolve(RewardedShowResult::Success);
        // Copied so that both events name the same placement, even if a listener of the first asks
        // for another advertisement.
        const std::string placement = currentPlacement;
        OnRewardedSuccessfully.Invoke(placement);
        OnRewardedClosed.Invoke(placement);
    } catch (const std::exception& error) {
        // An exception above skips the events that were still to come, and OnRewardedError is
        // raised in their place.
        Log::Exception(error);
        OnRewardedError.Invoke({});
    }
}

IPromise<bool> DummyAdsManager::ShowRewardedWithLoadingWindow(const std::string&) {
    return Promise<bool>::Resolved(true);
}

IPromise<> DummyAdsManager::ShowInterstitial(const std::string&) {
    return Promise<>::Resolved();
}

} // namespace CorvexFramework::AdsManager
