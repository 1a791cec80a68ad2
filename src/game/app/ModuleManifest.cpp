/*
 * Describes the manifest's fields to the type system, so that a module link can be found by name
 * and matched with the service interface it stands for. The links cover cloud services, marketing,
 * and general ones such as timing, windows and localization. The kernel headers are included here
 * alone, because the class itself declares nothing but plain links.
 */
#include "game/app/ModuleManifest.h"

#include "kernel/services/ICoroutineManager.h"
#include "kernel/services/ILocalizationManager.h"
#include "kernel/services/INetworkManager.h"
#include "kernel/services/INotificationsManager.h"
#include "kernel/services/IResourcesManager.h"
#include "kernel/services/ISerializator.h"
#include "kernel/services/IServerTime.h"
#include "kernel/services/ITimer.h"
#include "kernel/services/IWindowsManager.h"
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

// All the links have the same C++ type, so a member's declaration does not tell which service
// belongs in it; the interface given to Accepts is the only place that does. A new service
// therefore needs both a member in the class and an entry here, with the right interface. Each
// string repeats its member's name exactly, and a renamed member needs care, because the string is
// the name by which the field is described.
void ModuleManifest::Describe(TypeBuilder<ModuleManifest>& type) {
    type.Base<BaseModuleManifest>()
        .Field("auth", &ModuleManifest::auth, Accepts<ICloudAuthentication>())
        .Field("progressTracker", &ModuleManifest::progressTracker, Accepts<IProgressTracker>())
        .Field("wallet", &ModuleManifest::wallet, Accepts<IWalletManager>())
        .Field("cloudConfig", &ModuleManifest::cloudConfig, Accepts<ICloudConfigManager>())
        .Field("cloudScript", &ModuleManifest::cloudScript, Accepts<ICloudScriptManager>())
        .Field("privacyPolicy", &ModuleManifest::privacyPolicy, Accepts<IPrivacyPolicyProvider>())
        .Field("installReferrer", &ModuleManifest::installReferrer,
               Accepts<IInstallReferrerProvider>())
        .Field("ads", &ModuleManifest::ads, Accepts<IAdsManager>())
        .Field("analytics", &ModuleManifest::analytics, Accepts<IAnalyticsManager>())
        .Field("notifications", &ModuleManifest::notifications, Accepts<INotificationsManager>())
        .Field("serializator", &ModuleManifest::serializator, Accepts<ISerializator>())
        .Field("resourcesManager", &ModuleManifest::resourcesManager, Accepts<IResourcesManager>())
        .Field("local", &ModuleManifest::local, Accepts<ILocalizationManager>())
        .Field("serverTime", &ModuleManifest::serverTime, Accepts<IServerTime>())
        .Field("net", &ModuleManifest::net, Accepts<INetworkManager>())
        .Field("coroutine", &ModuleManifest::coroutine, Accepts<ICoroutineManager>())
        .Field("windowsManager", &ModuleManifest::windowsManager, Accepts<IWindowsManager>())
        .Field("timer", &ModuleManifest::timer, Accepts<ITimer>());
}

} // namespace Vaultrix::Playfab
