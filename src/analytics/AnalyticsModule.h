/*
 * Gives the calls of IAnalyticsManager empty bodies, so that a derived class overrides just those
 * its service has a use for, while a caller may make any of them. It keeps no state and sends
 * nothing itself.
 */
#pragma once

#include "kernel/module/BehaviourModule.h"
#include "kernel/services/marketing/IAnalyticsManager.h"

namespace CorvexFramework::Core {

/// The base of a module over one outside service. It ignores the calls that it does not override.
class AnalyticsModule : public BehaviourModule, public IAnalyticsManager {
public:
    // A derived type names this class as its base in its own Describe, and the interface is
    // declared here once for them.
    static void Describe(TypeBuilder<AnalyticsModule>& type) {
        type.Base<BehaviourModule>().Base<IAnalyticsManager>();
    }

    void LogEvent(const std::string&, const Json::Members&) override {}
    void LogPurchase(const std::string&, const std::string&, Price, const std::string&) override {}
    void LogFirstPurchase(const std::string&) override {}
    void LogRewardedVideoStarted(const std::string&) override {}
    void LogFirstAdWatched(const std::string&) override {}
    void LogRewardedVideoSuccess(const std::string&) override {}
    void LogRewardedVideoAttemptToShow(const std::string&) override {}
    void LogInterstitialWatched() override {}
    void LogRewardedVideoError(const std::string&, const std::string&,
                               const std::string&) override {}
    void LogLevelUp(int) override {}

protected:
    // Protected, so that only a derived class can be constructed.
    AnalyticsModule() = default;
};

} // namespace CorvexFramework::Core
