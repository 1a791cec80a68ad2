#pragma once

#include "kernel/module/ModuleConfig.h"

namespace CorvexFramework::AppLovin {

struct InterstitialRules {
    static void Describe(TypeBuilder<InterstitialRules>& type);

    /// Every n-th request shows an interstitial; with 0 or 1, each does.
    int intersititalFrequency = 1;
};

class AppLovinMaxConfig final : public ModuleConfig {
public:
    static void Describe(TypeBuilder<AppLovinMaxConfig>& type);

    std::string key;
    bool useBanner = false;
    /// The ad units.
    std::string rewardedId, interstitialId, bannerId;
    bool showMediationDebugger = true;
    /// Seconds between two loads of one format, and from a failure to its retry.
    float minTimeBetweenLoadingAttempts = 3;
    /// Outside the custom countries; see InterstitialRules.
    int intersititalFrequency = 0;
    /// Read by nothing.
    std::string testCountry;
    /// Compared exactly with the wallet's country.
    std::vector<std::string> customCountries;
    InterstitialRules customInterstitialRules;
};

} // namespace CorvexFramework::AppLovin
