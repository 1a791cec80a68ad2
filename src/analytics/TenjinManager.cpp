/*
 * Sends finished rewarded videos to Tenjin once a cloud record allows it. GetInitPromise switches
 * the module off and defers LoadRemoteConfig until the modules are initialized; ApplyConfig then
 * adopts the record and starts the SDK if it is enabled.
 */
#include "analytics/TenjinManager.h"

#include "kernel/App.h"
#include "kernel/services/cloud/ICloudConfigManager.h"
#include "platform/base/BoolText.h"
#include "platform/sdk/analytics/AnalyticsSdk.h"

namespace CorvexFramework::TenjinManager {

void TenjinManager::TenjinConfig::Describe(TypeBuilder<TenjinConfig>& type) {
    type.Field("logRewardedAds", &TenjinConfig::logRewardedAds)
        .Field("enabled", &TenjinConfig::enabled);
}

void TenjinManager::Describe(TypeBuilder<TenjinManager>& type) {
    type.Base<AnalyticsModule>()
        .Field("apiKey", &TenjinManager::apiKey)
        .Field("logCustomEvents", &TenjinManager::logCustomEvents)
        .Field("config", &TenjinManager::config);
}

IPromise<> TenjinManager::GetInitPromise() {
    // The struct's default is true, so without this line events could be sent before the SDK has
    // its key.
    config.enabled = false;
    App::WaitForState(AppState::ModulesInitialized, this, &TenjinManager::LoadRemoteConfig);
    return AnalyticsModule::GetInitPromise();
}

void TenjinManager::LoadRemoteConfig() {
    // Without a cloud config module nothing is loaded and the module stays off.
    if (const Ref<ICloudConfigManager> cloudConfig = GetApp().GetModule<ICloudConfigManager>())
        cloudConfig->LoadConfig<TenjinConfig>().Done(this, &TenjinManager::ApplyConfig);
}

void TenjinManager::ApplyConfig(const std::optional<TenjinConfig>& remote) {
    if (!remote)
        return;
    Log::Info("Tenjin config loaded: enabled: {}", BoolText(remote->enabled));
    // Replaces both flags at once. A record with enabled true and logRewardedAds false starts the
    // SDK, yet no rewarded event is sent.
    config = *remote;
    if (!config.enabled)
        return;
    TenjinSdk& sdk = Service<TenjinSdk>();
    sdk.SetKey(apiKey);
    sdk.Start();
    Log::Info("Connected to Tenjin");
}

void TenjinManager::LogRewardedVideoSuccess(const std::string&) {
    if (config.enabled && config.logRewardedAds)
        Service<TenjinSdk>().SendEvent("rewarded_ad_success");
}

} // namespace CorvexFramework::TenjinManager
