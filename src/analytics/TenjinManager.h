#pragma once

#include "analytics/AnalyticsModule.h"

namespace CorvexFramework::TenjinManager {

/// Reports watched rewarded advertisements for attribution. It is off until a remote record
/// switches it on.
class TenjinManager final : public AnalyticsModule {
public:
    struct TenjinConfig {
        static void Describe(TypeBuilder<TenjinConfig>& type);

        bool logRewardedAds = false;
        bool enabled = true;
    };

    static void Describe(TypeBuilder<TenjinManager>& type);

    void LogRewardedVideoSuccess(const std::string& placementId) override;

private:
    IPromise<> GetInitPromise() override;
    void LoadRemoteConfig();
    void ApplyConfig(const std::optional<TenjinConfig>& remote);

    std::string apiKey;
    /// Read by nothing.
    bool logCustomEvents = false;
    TenjinConfig config;
};

} // namespace CorvexFramework::TenjinManager
