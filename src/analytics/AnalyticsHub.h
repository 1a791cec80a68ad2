#pragma once

#include "kernel/module/CompositeModule.h"
#include "kernel/services/marketing/IAnalyticsManager.h"

namespace CorvexFramework::AnalyticsHub {

/// Turns the ads module's events into analytics calls. It logs every call, and passes it on to the
/// analytics modules on and below its object. The manifest must name the ads module before it.
class AnalyticsHub final : public CompositeModule, public IAnalyticsManager {
public:
    /// The preferences that are there once the first of each kind has been reported.
    static constexpr char WATCHED_AD[] = "WatchedAd";
    static constexpr char MADE_PURCHASE[] = "MadePurchase";

    static void Describe(TypeBuilder<AnalyticsHub>& type);

    void LogEvent(const std::string& eventName, const Json::Members& args) override;
    /// The first one ever is preceded by LogFirstPurchase.
    void LogPurchase(const std::string& productId, const std::string& currencyCode, Price price,
                     const std::string& transactionId) override;
    void LogFirstPurchase(const std::string& productId) override;
    void LogRewardedVideoStarted(const std::string& placementId) override;
    void LogFirstAdWatched(const std::string& placementId) override;
    /// The first one ever is preceded by LogFirstAdWatched.
    void LogRewardedVideoSuccess(const std::string& placementId) override;
    void LogRewardedVideoAttemptToShow(const std::string& placementId) override;
    void LogInterstitialWatched() override;
    void LogRewardedVideoError(const std::string& placementId, const std::string& errorType,
                               const std::string& errorCode) override;
    void LogLevelUp(int level) override;

private:
    void OnInit() override;

    template <class Call, class... Args>
    void PassOn(Call call, const Args&... args) const;
};

} // namespace CorvexFramework::AnalyticsHub
