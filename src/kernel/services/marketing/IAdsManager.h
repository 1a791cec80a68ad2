#pragma once

#include "foundation/StatefulEvent.h"
#include "kernel/module/IModule.h"

namespace CorvexFramework::Core {

enum class RewardedShowResult { Success, NotReady, Canceled, Error };

/// Any of these may be empty.
struct RewardedAdErrorArgs {
    std::string placementId, errorType, errorMessage;
};

/// Rewarded, interstitial and banner advertisements.
class IAdsManager : public virtual IModule {
public:
    static void Describe(TypeBuilder<IAdsManager>& type) { type.Base<IModule>(); }

    virtual bool IsRewardedReady() const = 0;
    virtual IPromise<RewardedShowResult> ShowRewarded(const std::string& placementId) = 0;
    /// Waits for an advertisement behind a window. True when the reward was earned.
    virtual IPromise<bool> ShowRewardedWithLoadingWindow(const std::string& placementId) = 0;

    virtual bool IsInterstitialReady() const = 0;
    /// Settles when the advertisement is over, or at once when none is shown.
    virtual IPromise<> ShowInterstitial(const std::string& placementId) = 0;

    /// Whether this module has a banner at all.
    virtual bool IsBannerEnabled() const = 0;
    virtual IStatefulEvent<bool>& BannerShown() = 0;
    virtual void SetBannerShown(bool shown) = 0;

    /// These two carry the placement.
    Event<const std::string&> OnRewardedAttemptToShow, OnRewardedShowStarted;
    /// These two carry the placement or the ad unit, as the module chooses.
    Event<const std::string&> OnRewardedSuccessfully, OnRewardedClosed;
    Event<> OnRewardedAdLoaded;
    Event<const RewardedAdErrorArgs&> OnRewardedError;
    Event<> OnInterstitialWatched;
};

} // namespace CorvexFramework::Core
