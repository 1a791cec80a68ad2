#pragma once

#include "ads/AppLovinMaxConfig.h"
#include "kernel/module/Module.h"
#include "kernel/services/cloud/IWalletManager.h"
#include "kernel/services/marketing/IAdsManager.h"

namespace CorvexFramework::AppLovin {

/// Shows advertisements through the mediation SDK. It keeps one of each format loaded ahead, and
/// spaces its attempts to load. Start-up does not wait for the SDK.
class AppLovinMaxManager final : public Module, public IAdsManager {
public:
    static void Describe(TypeBuilder<AppLovinMaxManager>& type);

    bool IsRewardedReady() const override;
    /// Its events name the ad unit once the SDK has taken over. OnRewardedClosed comes as soon as
    /// the advertisement is displayed.
    IPromise<RewardedShowResult> ShowRewarded(const std::string& placementId) override;
    IPromise<bool> ShowRewardedWithLoadingWindow(const std::string& placementId) override;
    bool IsShowingRewardedAd() const { return static_cast<bool>(rewardedPromise); }
    /// Settles the show in progress as `Canceled`; the advertisement itself plays on.
    void CancelRewardedShow() { Resolve(RewardedShowResult::Canceled); }
    /// Real seconds since a rewarded advertisement was last hidden, or else since the start.
    float GetTimeSinceAdClosed() const;

    bool IsInterstitialReady() const override;
    /// Shows one only as often as the rule for the player's country allows.
    IPromise<> ShowInterstitial(const std::string& placementId) override;
    /// Does nothing.
    void ResetInterstitialCounter() {}

    bool IsBannerEnabled() const override { return Config().useBanner; }
    IStatefulEvent<bool>& BannerShown() override { return bannerShown; }
    void SetBannerShown(bool shown) override;

private:
    const AppLovinMaxConfig& Config() const {
        return GetModuleConfigOrDefault<AppLovinMaxConfig>();
    }

    IPromise<> GetInitPromise() override;
    void HandleSdkReady();
    /// Seconds until the next attempt is allowed; none when it is now.
    std::optional<float> WaitAfter(double lastAttempt) const;

    void SetUpRewarded();
    void TryLoadRewardedAd();
    void Resolve(RewardedShowResult result);
    void HandleRewardedLoaded(const std::string& adUnit);
    void HandleRewardedLoadFailed(const std::string& adUnit, int errorCode);
    void HandleRewardedFailedToDisplay(const std::string& adUnit, int errorCode);
    void HandleRewardedDisplayed(const std::string& adUnit);
    void HandleRewardedHidden(const std::string& adUnit);

    void SetUpInterstitial();
    void LoadInterstitialAd();
    bool ActuallyShowIntersitial();
    InterstitialRules DefaultInterstitialRules() const { return {Config().intersititalFrequency}; }
    InterstitialRules GetIntertitialRules() const;
    void EndInterstitial();
    void HandleInterstitialFailedToDisplay(const std::string& adUnit, int errorCode);
    void HandleInterstitialDisplayed(const std::string& adUnit);
    void HandleInterstitialLoadFailed(const std::string& adUnit, int errorCode);
    void HandleInterstitialHidden(const std::string& adUnit);

    StatefulEvent<bool> bannerShown;
    Ref<IWalletManager> wallet;

    /// Of the shows in progress; absent between shows.
    Promise<RewardedShowResult> rewardedPromise;
    Promise<> interPromise;
    bool rewarded = false;
    int interstitialCounter = 0;
    /// In real time.
    double adCloseTime = 0, lastRewardedLoadAttempt = 0, lastInterstitialLoadAttempt = 0;
};

} // namespace CorvexFramework::AppLovin
