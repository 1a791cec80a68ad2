#pragma once

#include "game/common/Namespace.h"
#include "kernel/AppBoot.h"
#include "kernel/services/IAdsManager.h"
#include "kernel/services/IAnalyticsManager.h"
#include "kernel/services/ICloudAuthentication.h"
#include "kernel/services/ICloudConfigManager.h"
#include "kernel/services/ICloudScriptManager.h"
#include "kernel/services/IInstallReferrerProvider.h"
#include "kernel/services/INotificationsManager.h"
#include "kernel/services/IPrivacyPolicyProvider.h"
#include "kernel/services/IProgressTracker.h"
#include "kernel/services/IWalletManager.h"

namespace Vaultrix::Playfab {

using namespace CorvexFramework::Core;

/// The game's application. Each getter logs an error, and is empty, while its module is missing.
class PlayfabApp final : public AppOf<PlayfabApp> {
public:
    Ref<ICloudAuthentication> Auth() { return GetCachedModule(auth); }
    Ref<IProgressTracker> ProgressTracker() { return GetCachedModule(progressTracker); }
    Ref<IWalletManager> Wallet() { return GetCachedModule(walletManager); }
    Ref<ICloudConfigManager> CloudConfig() { return GetCachedModule(cloudConfigManager); }
    Ref<ICloudScriptManager> CloudScript() { return GetCachedModule(cloudScriptManager); }
    Ref<IPrivacyPolicyProvider> PrivacyPolicy() { return GetCachedModule(privacyPolicy); }
    Ref<IInstallReferrerProvider> InstallReferrer() { return GetCachedModule(installReferrer); }
    Ref<IAdsManager> Ads() { return GetCachedModule(ads); }
    Ref<IAnalyticsManager> Analytics() { return GetCachedModule(analytics); }
    Ref<INotificationsManager> Notifications() { return GetCachedModule(notifications); }

private:
    Ref<ICloudAuthentication> auth;
    Ref<IProgressTracker> progressTracker;
    Ref<IWalletManager> walletManager;
    Ref<ICloudConfigManager> cloudConfigManager;
    Ref<ICloudScriptManager> cloudScriptManager;
    Ref<IPrivacyPolicyProvider> privacyPolicy;
    Ref<IInstallReferrerProvider> installReferrer;
    Ref<IAdsManager> ads;
    Ref<IAnalyticsManager> analytics;
    Ref<INotificationsManager> notifications;
};

/// Boots the game from the first scene.
class PlayfabBoot final : public AppBootOf<PlayfabApp> {
public:
    static void Describe(TypeBuilder<PlayfabBoot>& type) { type.Base<AppBoot>(); }

    /// These report to the progress tracker and log the outcome. Without a tracker the report is
    /// dropped.
    void IncrementAchievement(const std::string& id, int value);
    void IncrementQuest(const std::string& id, int value);
};

} // namespace Vaultrix::Playfab
