#pragma once

#include "analytics/AnalyticsModule.h"

namespace CorvexFramework::Appsflyer {

/// Reports purchases, watched advertisements, levels and custom events for attribution.
class AppsflyerManager final : public AnalyticsModule {
public:
    static void Describe(TypeBuilder<AppsflyerManager>& type);

    /// Of a repeated name, the first value is sent.
    void LogEvent(const std::string& eventName, const Json::Members& args) override;
    void LogPurchase(const std::string& productId, const std::string& currencyCode, Price price,
                     const std::string& transactionId) override;
    void LogRewardedVideoSuccess(const std::string& placementId) override;
    void LogInterstitialWatched() override;
    void LogLevelUp(int level) override;

private:
    IPromise<> GetInitPromise() override;

    std::string devKey;
    /// Read by nothing.
    std::string iOSAppId;
    bool trackCustomEvents = true;
};

} // namespace CorvexFramework::Appsflyer
