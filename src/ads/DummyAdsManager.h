#pragma once

#include "kernel/module/Module.h"
#include "kernel/services/marketing/IAdsManager.h"

#include <limits>

namespace CorvexFramework::AdsManager {

/// Shows nothing, and grants every rewarded request.
class DummyAdsManager final : public Module, public IAdsManager {
public:
    static void Describe(TypeBuilder<DummyAdsManager>& type);

    bool IsRewardedReady() const override { return true; }
    /// Succeeds after one second of game time. The events that follow name the latest request.
    IPromise<RewardedShowResult> ShowRewarded(const std::string& placementId) override;
    /// True at once. It raises no event, so nothing is reported.
    IPromise<bool> ShowRewardedWithLoadingWindow(const std::string& placementId) override;

    bool IsInterstitialReady() const override { return false; }
    IPromise<> ShowInterstitial(const std::string& placementId) override;

    bool IsBannerEnabled() const override { return false; }
    IStatefulEvent<bool>& BannerShown() override { return bannerShown; }
    void SetBannerShown(bool) override {}

    // The older ads interface.
    bool IsShowingRewardedAd() const { return false; }
    float GetTimeSinceAdClosed() const { return std::numeric_limits<float>::max(); }
    float GetBannerHeight() const { return 0; }
    bool TryShowInterstitial() { return false; }
    bool ShowInterstitial() { return false; }
    void ResetInterstitialCounter() {}
    void CancelRewardedShow() {}
    /// Never raised.
    Event<> OnBannerStateChanged;

private:
    void OnInit() override { OnRewardedAdLoaded.Invoke(); }
    void Grant(const Promise<RewardedShowResult>& result);

    std::string currentPlacement;
    StatefulEvent<bool> bannerShown;
};

} // namespace CorvexFramework::AdsManager
