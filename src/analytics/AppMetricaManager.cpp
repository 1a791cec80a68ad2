/*
 * Forwards finished rewarded videos and watched interstitials to the AppMetrica SDK as events
 * without parameters, dropping the placement.
 */
#include "analytics/AppMetricaManager.h"

#include "platform/sdk/analytics/AnalyticsSdk.h"

namespace CorvexFramework::AppMetricaManager {

void AppMetricaManager::Describe(TypeBuilder<AppMetricaManager>& type) {
    type.Base<AnalyticsModule>().Field("appMetrica", &AppMetricaManager::appMetrica);
}

void AppMetricaManager::LogRewardedVideoSuccess(const std::string&) {
    Service<AppMetricaSdk>().SendEvent("rewarded_ad_success");
}

void AppMetricaManager::LogInterstitialWatched() {
    Service<AppMetricaSdk>().SendEvent("interstitial_watched");
}

void AppMetricaManager::OnValidate() {
    // Assigned either way, so a reference noted earlier is cleared once the component is gone.
    appMetrica = GetComponent<AppMetricaActivator>() ? &Owner() : nullptr;
}

} // namespace CorvexFramework::AppMetricaManager
