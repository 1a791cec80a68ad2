/*
 * Fills a registry with the kernel's types and those of the layers it builds on.
 * RegisterKernelTypes first hands the caller's registry to the foundation and bundle
 * registrations, then adds the kernel's own links, configs and components, and last the
 * interfaces. It keeps no state: everything lands in the registry passed in by reference. The long
 * include list follows from naming each type as a template argument, which needs its declaration.
 */
#include "kernel/RegisterTypes.h"

#include "foundation/RegisterTypes.h"
#include "kernel/boot/AppBoot.h"
#include "kernel/bundles/AssetBundleLinks.h"
#include "kernel/bundles/SceneBundleLink.h"
#include "kernel/services/ICoroutineManager.h"
#include "kernel/services/IEventManager.h"
#include "kernel/services/ILocalizationManager.h"
#include "kernel/services/INetworkManager.h"
#include "kernel/services/INotificationsManager.h"
#include "kernel/services/IResourcesManager.h"
#include "kernel/services/ISecurePrefs.h"
#include "kernel/services/ISerializator.h"
#include "kernel/services/IServerTime.h"
#include "kernel/services/ISoundManager.h"
#include "kernel/services/ITimer.h"
#include "kernel/services/IViewFactory.h"
#include "kernel/services/IWindowsManager.h"
#include "kernel/services/cloud/IBundleStorage.h"
#include "kernel/services/cloud/ICloudAuthentication.h"
#include "kernel/services/cloud/ICloudConfigManager.h"
#include "kernel/services/cloud/ICloudLeaderboards.h"
#include "kernel/services/cloud/ICloudScriptManager.h"
#include "kernel/services/cloud/IConfigManager.h"
#include "kernel/services/cloud/IFacebookCloudAuthentication.h"
#include "kernel/services/cloud/IFacebookProfile.h"
#include "kernel/services/cloud/IProgressTracker.h"
#include "kernel/services/cloud/IWalletManager.h"
#include "kernel/services/marketing/IAdsManager.h"
#include "kernel/services/marketing/IAnalyticsManager.h"
#include "kernel/services/marketing/IInstallReferrerProvider.h"
#include "kernel/services/marketing/IPrivacyPolicyProvider.h"
#include "kernel/services/marketing/IRobloxPromoManager.h"
#include "platform/bundles/RegisterTypes.h"

namespace CorvexFramework {

void RegisterKernelTypes(TypeRegistry& types) {
    // Both lower registrations run from here, so a caller that also ran them itself would hand
    // their types over a second time.
    RegisterFoundationTypes(types);
    RegisterBundlesTypes(types);
    types.Add<BundlesManager, BehaviourModuleBundleLink, BootConfigBundleLink,
              GlobalConfigBundleLink, ModuleConfigBundleLink, ModuleManifestBundleLink,
              SceneBundleLink, SceneObjectBundleLink>();
    // AppBoot is absent here: its CreateApp is pure virtual, so no object of exactly that class
    // can exist.
    types.Add<BootConfig, GlobalConfig, BundlesConfig, ModuleConfig, AppListener, DummyModule>();
    // Alphabetical after IModule. A new service interface needs an entry here and its header
    // above, or a link naming it finds nothing in this registry.
    types.Add<IModule, IAdsManager, IAnalyticsManager, IBundleStorage, IBundlesManager,
              ICloudAuthentication, ICloudConfigManager, ICloudLeaderboards, ICloudScriptManager,
              IConfigManager, ICoroutineManager, IEventManager, IFacebookCloudAuthentication,
              IFacebookProfile, IInstallReferrerProvider, ILocalizationManager, INetworkManager,
              INotificationsManager, IPrivacyPolicyProvider, IProgressTracker, IResourcesManager,
              IRobloxPromoManager, ISecurePrefs, ISerializator, IServerTime, ISoundManager, ITimer,
              IViewFactory, IWalletManager, IWindowsManager>();
}

} // namespace CorvexFramework
