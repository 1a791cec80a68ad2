/*
 * Describes the manifest's module slots to the type system. Each slot ties a field name to a
 * member and, through `Accepts`, to the service interface that its module is to provide. Code such
 * as `Playground` later asks for its modules by interface with `Require`, not by these field
 * names.
 */
#include "showcase/ShowcaseManifest.h"

#include "kernel/services/IEventManager.h"
#include "kernel/services/ISoundManager.h"
#include "kernel/services/IViewFactory.h"
#include "kernel/services/cloud/IBundleStorage.h"
#include "kernel/services/cloud/ICloudLeaderboards.h"
#include "kernel/services/cloud/IConfigManager.h"
#include "kernel/services/cloud/IFacebookCloudAuthentication.h"
#include "kernel/services/cloud/IFacebookProfile.h"
#include "kernel/services/marketing/IRobloxPromoManager.h"

namespace Vaultrix::Showcase {

using namespace CorvexFramework::Core;

// A new slot takes a member in the class and a line here with its interface. `facebookProfile` and
// `facebook` accept different interfaces, so one cannot stand in for the other.
void ShowcaseManifest::Describe(TypeBuilder<ShowcaseManifest>& type) {
    type.Base<ModuleManifest>()
        .Field("sound", &ShowcaseManifest::sound, Accepts<ISoundManager>())
        .Field("pointerEvents", &ShowcaseManifest::pointerEvents, Accepts<IEventManager>())
        .Field("viewFactory", &ShowcaseManifest::viewFactory, Accepts<IViewFactory>())
        .Field("configs", &ShowcaseManifest::configs, Accepts<IConfigManager>())
        .Field("leaderboards", &ShowcaseManifest::leaderboards, Accepts<ICloudLeaderboards>())
        .Field("facebookProfile", &ShowcaseManifest::facebookProfile, Accepts<IFacebookProfile>())
        .Field("facebook", &ShowcaseManifest::facebook, Accepts<IFacebookCloudAuthentication>())
        .Field("bundleStorage", &ShowcaseManifest::bundleStorage, Accepts<IBundleStorage>())
        .Field("bundles", &ShowcaseManifest::bundles, Accepts<IBundlesManager>())
        .Field("promo", &ShowcaseManifest::promo, Accepts<IRobloxPromoManager>());
}

} // namespace Vaultrix::Showcase
