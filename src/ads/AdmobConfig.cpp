/*
 * Describes the ads settings to the reflection system, pairing each name with a pointer to its
 * member. AdmobConfig nests AdsConfig twice, once for each operating system, while Interstitials
 * is described on its own and is not a field of either.
 */
#include "ads/AdmobConfig.h"

namespace CorvexFramework::AdmobAdsManager {

void AdsConfig::Describe(TypeBuilder<AdsConfig>& type) {
    type.Field("appId", &AdsConfig::appId)
        .Field("rewardedAdUnitId", &AdsConfig::rewardedAdUnitId)
        .Field("interstitialUnitId", &AdsConfig::interstitialUnitId)
        .Field("bannerUnitId", &AdsConfig::bannerUnitId)
        .Field("bannerPosition", &AdsConfig::bannerPosition);
}

void Interstitials::Describe(TypeBuilder<Interstitials>& type) {
    // The string is spelt as the member is. Changing it changes the name by which users of the
    // description know the field.
    type.Field("intersititalFrequency", &Interstitials::intersititalFrequency)
        .Field("intersititalAfterRewardedFrequency",
               &Interstitials::intersititalAfterRewardedFrequency);
}

void AdmobConfig::Describe(TypeBuilder<AdmobConfig>& type) {
    type.Base<ModuleConfig>()
        .Field("rewardedCacheSize", &AdmobConfig::rewardedCacheSize)
        .Field("interstitialCacheSize", &AdmobConfig::interstitialCacheSize)
        .Field("interstitialShowFrequency", &AdmobConfig::interstitialShowFrequency)
        .Field("loadDelayAfterLoadingFailure", &AdmobConfig::loadDelayAfterLoadingFailure)
        .Field("useTestAds", &AdmobConfig::useTestAds)
        .Field("showBanner", &AdmobConfig::showBanner)
        .Field("androidConfig", &AdmobConfig::androidConfig)
        .Field("iOSConfig", &AdmobConfig::iOSConfig);
}

} // namespace CorvexFramework::AdmobAdsManager
