#pragma once

#include "ads/DummyAdsManager.h"
#include "modules/network/NetworkManager.h"
#include "modules/notifications/AndroidNotificationsManager.h"
#include "modules/time/ServerTimeManager.h"
#include "modules/timer/CoroutineManager.h"
#include "platform/base/Files.h"
#include "platform/device/Device.h"
#include "platform/device/Http.h"
#include "promo/RegisterTypes.h"
#include "promo/RobloxPromoManager.h"
#include "server/LocalServer.h"
#include "support/WindowTest.h"

namespace Testing {

/// The showcase's promo module and windows, against the real local server, which asks for three
/// advertisements and a cooldown of eight hours.
class PromoTest : public WindowTest {
protected:
    static constexpr TaskType Ads = TaskType::WatchVideoAds, Level = TaskType::ReachLevel;
    static constexpr int Cooldown = 8 * 3600;

    /// Judges the level task as the test says.
    struct LevelTask final : Component, Roblox::IRobloxTaskHandler {
        static void Describe(TypeBuilder<LevelTask>& type) {
            type.Base<Component>().Base<IRobloxTaskHandler>();
        }

        bool IsTaskCompleted(TaskType) const override { return reached; }

        bool reached = false;
    };

    PromoTest() {
        RegisterPromoTypes(GetTypes());
        GetTypes().Add<LevelTask>();
        for (const std::string file :
             {"Modules/RobloxPromoManager.json", "Windows/RobloxOfferWindow.json",
              "Windows/RobloxRewardWindow.json"})
            WriteAsset(file, Files::Read(SourcePath("examples/showcase/" + file)).value());
        server = std::make_unique<Vaultrix::Server::LocalServer>(Vaultrix::Server::ServerOptions{
            .dataFolder = TempFolder() / "server", .assetFolders = {SourcePath("assets")}});
        backend = server->Url();
        adsLink = Use<IAdsManager, AdsManager::DummyAdsManager>();
    }

    /// The device's next run, a second after start-up. `settings` lie over the module's own.
    void Start(std::string_view settings = "") {
        RestartEngine();
        WriteAsset("TestPromo.json", fmt::format(R"({{"template": "Modules/RobloxPromoManager",
            "components": {{"RobloxPromoManager": {{{}}}, "LevelTask": {{}}}}}})",
                                                 settings));
        Service<Http>().SetBackendAddress(backend);
        Service<Device>().urlOpener = [this](const std::string& url) { opened.push_back(url); };
        // So that a slow machine cannot make a request time out on the virtual clock.
        engine->At(FramePhase::Input).Add([this] { Service<Http>().WaitForRequests(patience); });

        BootWindows(
            {"RobloxOfferWindow", "RobloxRewardWindow", "AdLoadingWindow", "PopUpWindow",
             "DialogWindow"},
            {Use<INetworkManager, Network::NetworkManager>(),
             Use<ICoroutineManager, CoroutineManager::CoroutineManager>(),
             Use<IServerTime, ServerTime::ServerTimeManager>(),
             Use<INotificationsManager,
                 CorvexFramework::Notifications::AndroidNotificationsManager>(
                 "Configs/NotificationsConfig"),
             adsLink,
             Use<IRobloxPromoManager, Roblox::RobloxPromoManager>(Link::NullPath, "TestPromo")});
        ASSERT_TRUE(StepUntil(&App::Initialized));
        promo = Get<IRobloxPromoManager>();
        Sleep(1);
    }

    void Sleep(double seconds) {
        GetClock().Sleep(seconds);
        Step();
    }

    /// Advertisements that another feature asks for.
    void WatchAds(int count) {
        for (int i = 0; i < count; ++i) {
            const auto shown = Get<IAdsManager>()->ShowRewarded("generic");
            ASSERT_TRUE(StepUntil([&] { return !shown.IsPending(); }));
        }
    }

    std::unique_ptr<Vaultrix::Server::LocalServer> server;
    std::string backend;
    /// Real seconds for which each request is waited.
    double patience = 60;
    ModuleLink adsLink;
    Ref<IRobloxPromoManager> promo;
    std::vector<std::string> opened;
};

} // namespace Testing
