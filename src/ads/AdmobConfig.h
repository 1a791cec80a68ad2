#pragma once

#include "kernel/module/ModuleConfig.h"

namespace CorvexFramework::Core {

enum class AdBannerPosition { Top, Bottom };

} // namespace CorvexFramework::Core

/// The settings of an ads module that a game may bring along. The framework reads none of them.
namespace CorvexFramework::AdmobAdsManager {

/// For one operating system.
struct AdsConfig {
    static void Describe(TypeBuilder<AdsConfig>& type);

    std::string appId, rewardedAdUnitId, interstitialUnitId, bannerUnitId;
    AdBannerPosition bannerPosition = AdBannerPosition::Top;
};

struct Interstitials {
    static void Describe(TypeBuilder<Interstitials>& type);

    int intersititalFrequency = 1;
    int intersititalAfterRewardedFrequency = 1;
};

class AdmobConfig final : public ModuleConfig {
public:
    static void Describe(TypeBuilder<AdmobConfig>& type);

    int rewardedCacheSize = 3;
    int interstitialCacheSize = 3;
    int interstitialShowFrequency = 2;
    /// In seconds.
    float loadDelayAfterLoadingFailure = 5;
    bool useTestAds = true;
    bool showBanner = false;
    AdsConfig androidConfig, iOSConfig;
};

} // namespace CorvexFramework::AdmobAdsManager
