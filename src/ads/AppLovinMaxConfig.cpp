/*
 * Describes to the reflection system the settings that AppLovinMaxManager works from.
 * `intersititalFrequency` occurs at two levels under one name: the outer value is the general
 * rule, and the one nested in `customInterstitialRules` replaces it for the custom countries. A
 * change to the name in one place does not reach the other.
 */
#include "ads/AppLovinMaxConfig.h"

namespace CorvexFramework::AppLovin {

void InterstitialRules::Describe(TypeBuilder<InterstitialRules>& type) {
    type.Field("intersititalFrequency", &InterstitialRules::intersititalFrequency);
}

void AppLovinMaxConfig::Describe(TypeBuilder<AppLovinMaxConfig>& type) {
    type.Base<ModuleConfig>()
        .Field("key", &AppLovinMaxConfig::key)
        .Field("useBanner", &AppLovinMaxConfig::useBanner)
        .Field("rewardedId", &AppLovinMaxConfig::rewardedId)
        .Field("interstitialId", &AppLovinMaxConfig::interstitialId)
        .Field("bannerId", &AppLovinMaxConfig::bannerId)
        .Field("showMediationDebugger", &AppLovinMaxConfig::showMediationDebugger)
        .Field("minTimeBetweenLoadingAttempts", &AppLovinMaxConfig::minTimeBetweenLoadingAttempts)
        .Field("intersititalFrequency", &AppLovinMaxConfig::intersititalFrequency)
        .Field("testCountry", &AppLovinMaxConfig::testCountry)
        .Field("customCountries", &AppLovinMaxConfig::customCountries)
        .Field("customInterstitialRules", &AppLovinMaxConfig::customInterstitialRules);
}

} // namespace CorvexFramework::AppLovin
