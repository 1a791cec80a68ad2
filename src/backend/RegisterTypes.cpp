/*
 * Makes the backend modules known to a type registry, along with the kernel and SDK types. The
 * modules cover accounts, cloud scripts, bundles, configs, Facebook login and leaderboards. A new
 * backend module has to be added here.
 */
#include "backend/RegisterTypes.h"

#include "backend/account/PlayfabAuthManager.h"
#include "backend/bundles/PlayfabBundlesStorage.h"
#include "backend/config/LocalConfigManager.h"
#include "backend/config/PlayfabConfigManager.h"
#include "backend/facebook/FacebookLoginProvider.h"
#include "backend/facebook/PlayfabFacebookManager.h"
#include "backend/leaderboards/PlayfabLeaderboardManager.h"
#include "backend/scripts/PlayfabCloudScriptManager.h"
#include "backend/sheets/GoogleSheetConfigManager.h"
#include "kernel/RegisterTypes.h"
#include "platform/sdk/RegisterTypes.h"

namespace CorvexFramework {

void RegisterBackendTypes(TypeRegistry& types) {
    RegisterKernelTypes(types);
    RegisterSdkTypes(types);
    // Config types are listed beside the manager they are named after, here and in the calls
    // below, so that a pair is easily kept complete.
    types.Add<Playfab::PlayfabAuthManager, Playfab::PlayfabConfig>();
    types.Add<Playfab::PlayfabCloudScriptManager>();
    types.Add<Playfab::PlayfabBundlesStorage>();
    types.Add<GoogleSheetConfigs::GoogleSheetConfigManager, LocalConfigs::LocalConfigManager>();
    types.Add<Playfab::PlayfabConfigManager, Playfab::PlayfabConfigManagerConfig>();
    types.Add<Playfab::PlayfabFacebookManager, SocialLogin::FacebookLoginProvider>();
    types.Add<Playfab::PlayfabLeaderboardManager, Playfab::LeaderboardsConfig,
              Playfab::PlayfabLeaderboardConfig, Playfab::StoredScoresHandler>();
}

} // namespace CorvexFramework
