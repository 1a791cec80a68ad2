#pragma once

#include "analytics/AnalyticsModule.h"

namespace CorvexFramework::AppMetricaManager {

/// Reports watched advertisements. The SDK is started by a component of its own.
class AppMetricaManager final : public AnalyticsModule {
public:
    static void Describe(TypeBuilder<AppMetricaManager>& type);

    void LogRewardedVideoSuccess(const std::string& placementId) override;
    void LogInterstitialWatched() override;

    /// For authoring tools: notes this object when it carries the SDK's component.
    void OnValidate();

private:
    /// Read by nothing.
    Ref<SceneObject> appMetrica;
};

} // namespace CorvexFramework::AppMetricaManager
