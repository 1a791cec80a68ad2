#pragma once

#include "backend/facebook/FacebookLoginProvider.h"
#include "backend/facebook/PlayfabFacebookManager.h"
#include "backend/leaderboards/PlayfabLeaderboardManager.h"
#include "support/BackendTest.h"
#include "support/WindowTest.h"

namespace Testing {

using namespace Playfab;

/// The showcase's online windows and settings, over the real modules and a real local server.
class OnlineTest : public BackendTest, public WindowTest {
protected:
    using WindowTest::Settle;

    OnlineTest() {
        std::filesystem::copy(SourcePath("examples/showcase"), TempFolder() / "assets",
                              std::filesystem::copy_options::recursive);
    }

    ModuleLink OnlineWindows() {
        return UseWindows({"CloudManagerWindow", "SyncCloudSaveWindowPopUp", "LeaderboardWindow",
                           "EnterTextWindow", "PopUpWindow"});
    }

    std::vector<ModuleLink> OnlineModules() {
        return {OnlineWindows(), Use<IFacebookProfile, SocialLogin::FacebookLoginProvider>(),
                Use<IFacebookCloudAuthentication, PlayfabFacebookManager>("Configs/PlayfabConfig"),
                Use<ICloudLeaderboards, PlayfabLeaderboardManager>("Configs/LeaderboardsConfig")};
    }

    /// In English. Calling it again is the device's next run.
    void Launch() { Launch(OnlineModules()); }
    void Launch(const std::vector<ModuleLink>& modules) {
        BootOnline(modules);
        Get<ILocalizationManager>()->SetLanguage(SystemLanguage::English);
    }

    static Ref<IFacebookCloudAuthentication> Facebook() {
        return Get<IFacebookCloudAuthentication>();
    }

    /// From the next run on.
    void RefuseFacebookLogins() {
        WriteAsset("Configs/SocialSettings.json",
                   R"({"class": "SocialSettings", "account": {"id": "1"}, "error": "Cancelled"})");
    }

    /// Until the requests have been answered, and the windows have come to rest.
    void Rest() {
        FinishRequests();
        Settle();
    }

    void TapAndRest(std::string_view name) {
        Tap(name);
        Rest();
    }
};

} // namespace Testing
