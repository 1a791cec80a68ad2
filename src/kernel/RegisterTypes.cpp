#include "kernel/RegisterTypes.h"

#include "foundation/RegisterTypes.h"
#include "kernel/AppBoot.h"
#include "kernel/bundles/AssetBundleLinks.h"
#include "kernel/bundles/SceneBundleLink.h"
#include "kernel/services/IAdsManager.h"
#include "kernel/services/IAnalyticsManager.h"
#include "kernel/services/IBundleStorage.h"
#include "kernel/services/ICloudAuthentication.h"
#include "kernel/services/ICloudConfigManager.h"
#include "kernel/services/ICloudLeaderboards.h"
#include "kernel/services/ICloudScriptManager.h"
#include "kernel/services/IConfigManager.h"
#include "kernel/services/ICoroutineManager.h"
#include "kernel/services/IEventManager.h"
#include "kernel/services/IFacebookCloudAuthentication.h"
#include "kernel/services/IFacebookProfile.h"
#include "kernel/services/IInstallReferrerProvider.h"
#include "kernel/services/ILocalizationManager.h"
#include "kernel/services/INetworkManager.h"
#include "kernel/services/INotificationsManager.h"
#include "kernel/services/IPrivacyPolicyProvider.h"
#include "kernel/services/IProgressTracker.h"
#include "kernel/services/IResourcesManager.h"
#include "kernel/services/IRobloxPromoManager.h"
#include "kernel/services/ISecurePrefs.h"
#include "kernel/services/ISerializator.h"
#include "kernel/services/IServerTime.h"
#include "kernel/services/ISoundManager.h"
#include "kernel/services/ITimer.h"
#include "kernel/services/IViewFactory.h"
#include "kernel/services/IWalletManager.h"
#include "kernel/services/IWindowsManager.h"
#include "platform/bundles/RegisterTypes.h"

namespace CorvexFramework {

void RegisterKernelTypes(TypeRegistry& types) {
    RegisterFoundationTypes(types);
    RegisterBundlesTypes(types);
    types.Add<BundlesManager, BehaviourModuleBundleLink, BootConfigBundleLink,
              GlobalConfigBundleLink, ModuleConfigBundleLink, ModuleManifestBundleLink,
              SceneBundleLink, SceneObjectBundleLink>();
    types.Add<BootConfig, GlobalConfig, BundlesConfig, ModuleConfig, AppListener, DummyModule>();
    types.Add<IModule, IAdsManager, IAnalyticsManager, IBundleStorage, IBundlesManager,
              ICloudAuthentication, ICloudConfigManager, ICloudLeaderboards, ICloudScriptManager,
              IConfigManager, ICoroutineManager, IEventManager, IFacebookCloudAuthentication,
              IFacebookProfile, IInstallReferrerProvider, ILocalizationManager, INetworkManager,
              INotificationsManager, IPrivacyPolicyProvider, IProgressTracker, IResourcesManager,
              IRobloxPromoManager, ISecurePrefs, ISerializator, IServerTime, ISoundManager, ITimer,
              IViewFactory, IWalletManager, IWindowsManager>();
}

} // namespace CorvexFramework
