/*
 * Gives the game typed access to its cloud and marketing services, and a boot component tied to
 * that application. Each getter passes its own field to GetCachedModule and returns the result as
 * a Ref to the service interface. PlayfabBoot reaches the application through PlayfabApp::Main and
 * uses the tracker getter for its reports.
 */
#pragma once

#include "game/common/Namespace.h"
#include "kernel/boot/AppBoot.h"
#include "kernel/services/INotificationsManager.h"
#include "kernel/services/cloud/ICloudAuthentication.h"
#include "kernel/services/cloud/ICloudConfigManager.h"
#include "kernel/services/cloud/ICloudScriptManager.h"
#include "kernel/services/cloud/IProgressTracker.h"
#include "kernel/services/cloud/IWalletManager.h"
#include "kernel/services/marketing/IAdsManager.h"
#include "kernel/services/marketing/IAnalyticsManager.h"
#include "kernel/services/marketing/IInstallReferrerProvider.h"
#include "kernel/services/marketing/IPrivacyPolicyProvider.h"

namespace Vaultrix::Playfab {

using namespace CorvexFramework::Core;

/// The game's application. Each getter logs an error, and is empty, while its module is missing.
class PlayfabApp final : public AppOf<PlayfabApp> {
public:
    // A caller has to test the result before using it, as PlayfabBoot does with the tracker,
    // because an empty Ref is a normal outcome here.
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
    // Nothing in this class assigns these fields, and only the getters above use them. Reading one
    // directly would bypass GetCachedModule, and with it the error logged for a missing module.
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
    // The base described is AppBoot, not the AppBootOf template that the class derives from
    // directly.
    static void Describe(TypeBuilder<PlayfabBoot>& type) { type.Base<AppBoot>(); }

    /// These report to the progress tracker and log the outcome. Without a tracker the report is
    /// dropped.
    void IncrementAchievement(const std::string& id, int value);
    void IncrementQuest(const std::string& id, int value);
};

} // namespace Vaultrix::Playfab
