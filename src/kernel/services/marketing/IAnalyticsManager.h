#pragma once

#include "kernel/module/IModule.h"

namespace CorvexFramework::Core {

/// An exact amount of money: 4.99 is {499, 2}.
struct Price {
    std::int64_t units = 0;
    int decimals = 0;

    /// With all its decimals, and a point before them.
    std::string ToString() const;
};

/// Reports what the player does to attribution and analytics services.
class IAnalyticsManager : public virtual IModule {
public:
    static void Describe(TypeBuilder<IAnalyticsManager>& type) { type.Base<IModule>(); }

    /// `args` are names with values of any kind; a null value has no text.
    virtual void LogEvent(const std::string& eventName, const Json::Members& args) = 0;
    virtual void LogPurchase(const std::string& productId, const std::string& currencyCode,
                             Price price, const std::string& transactionId) = 0;
    virtual void LogFirstPurchase(const std::string& productId) = 0;
    virtual void LogRewardedVideoStarted(const std::string& placementId) = 0;
    virtual void LogFirstAdWatched(const std::string& placementId) = 0;
    virtual void LogRewardedVideoSuccess(const std::string& placementId) = 0;
    virtual void LogRewardedVideoAttemptToShow(const std::string& placementId) = 0;
    virtual void LogInterstitialWatched() = 0;
    virtual void LogRewardedVideoError(const std::string& placementId, const std::string& errorType,
                                       const std::string& errorCode) = 0;
    virtual void LogLevelUp(int level) = 0;
};

} // namespace CorvexFramework::Core
