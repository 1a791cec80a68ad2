/*
 * Runs an application against a local server while the test steps its frames. Each boot goes
 * through Start, which replaces the engine if an application exists, sets the address, merges the
 * test's modules into a standard list and steps until start-up ends. The waiting helpers step
 * through RunUntil, which lets requests finish in real time before each frame. The server's
 * threads read the time from an atomic that a frame callback refreshes.
 */
#include "support/BackendTest.h"

#include "backend/RegisterTypes.h"
#include "kernel/services/ICoroutineManager.h"
#include "kernel/services/ILocalizationManager.h"
#include "kernel/services/INetworkManager.h"
#include "kernel/services/IResourcesManager.h"
#include "kernel/services/ISerializator.h"
#include "kernel/services/IServerTime.h"
#include "kernel/services/ITimer.h"
#include "kernel/services/cloud/ICloudConfigManager.h"
#include "kernel/services/cloud/ICloudScriptManager.h"
#include "kernel/services/marketing/IPrivacyPolicyProvider.h"
#include "modules/RegisterTypes.h"
#include "platform/device/Http.h"

namespace Testing {

namespace {

// Comply's promise is already resolved, so nothing has to wait for a player to agree.
struct GivenConsent final : Module, IPrivacyPolicyProvider {
    static void Describe(TypeBuilder<GivenConsent>& type) {
        type.Base<Module>().Base<IPrivacyPolicyProvider>();
    }

    bool IsInCompliance() const override { return true; }
    IPromise<bool> Comply() override { return Promise<bool>::Resolved(true); }
};

// Finds the implementation by its registered name, so no header of its class is needed here. The
// registrations in the BackendTest constructor must come first.
template <class Interface>
ModuleLink Named(std::string_view implementation, std::string config = Link::NullPath) {
    return ModuleLink::Create<Interface>(*GetTypes().Find(implementation), {},
                                         ModuleConfigLink(std::move(config)));
}

std::vector<ModuleLink> StandardModules() {
    return {
        Named<ITimer>("CoroutineTimer"),
        Named<ISerializator>("JsonSerializator"),
        Named<IServerTime>("ServerTimeManager"),
        Named<ILocalizationManager>("LocalizationManager", "Configs/LocalizationConfig"),
        Named<INetworkManager>("NetworkManager"),
        Named<ICoroutineManager>("CoroutineManager"),
        Named<IResourcesManager>("ResourcesManager"),
        Named<IPrivacyPolicyProvider>("GivenConsent"),
        Named<ICloudAuthentication>("PlayfabAuthManager", "Configs/PlayfabConfig"),
        Named<ICloudScriptManager>("PlayfabCloudScriptManager"),
        Named<ICloudConfigManager>("PlayfabConfigManager", "Configs/PlayfabConfigManagerConfig")};
}

} // namespace

BackendTest::BackendTest() {
    RegisterModulesTypes(GetTypes());
    RegisterBackendTypes(GetTypes());
    GetTypes().Add<GivenConsent>();
    UsePackagedAssets();
}

BackendTest::~BackendTest() {
    // The engine belongs to a base class and would outlive this class's members, yet its frame
    // callback writes to serverTime. It has to go before they do.
    engine.reset();
}

Ref<IBoot> BackendTest::BootOnline(const std::vector<ModuleLink>& modules) {
    return Start(ServerUrl(), modules, false);
}

Ref<IBoot> BackendTest::BootOffline(const std::vector<ModuleLink>& modules) {
    return Start(ServerUrl(), modules, true);
}

Ref<IBoot> BackendTest::BootAgainst(const std::string& address,
                                    const std::vector<ModuleLink>& modules) {
    return Start(address, modules, false);
}

Ref<IBoot> BackendTest::Start(const std::string& address, std::vector<ModuleLink> modules,
                              bool offline) {
    if (App::Core())
        RestartEngine();
    Service<Http>().SetBackendAddress(address);
    SetOffline(offline);
    // Added after any restart, because the callback belongs to the current engine and is lost with
    // it.
    Engine::Current().At(FramePhase::Input).Add([&time = serverTime] {
        time = GetClock().UnixSeconds();
    });

    std::vector<ModuleLink> links = StandardModules();
    // A given module pushes out the standard one of its interface and joins the end of the list.
    // With one ITimer given, ten of the eleven standard links stay and the new timer comes last.
    for (const ModuleLink& module : modules) {
        std::erase_if(links, [&](const ModuleLink& standard) {
            return standard.InterfaceType() == module.InterfaceType();
        });
    }
    links.insert(links.end(), modules.begin(), modules.end());
    const Ref<IBoot> boot = Boot(links);
    RunUntil(&App::Initialized);
    return boot;
}

void BackendTest::SetOffline(bool offline) {
    Service<Http>().SetOffline(offline);
}

void BackendTest::SwitchDevice(bool sameAccount) {
    // The old application must be gone first, or it could write files back after they are removed.
    RestartEngine();
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder())) {
        if (!sameAccount || entry.path().filename() != "advertising-id.txt")
            std::filesystem::remove_all(entry);
    }
}

const std::string& BackendTest::ServerUrl() {
    if (!server) {
        server = std::make_unique<Vaultrix::Server::LocalServer>(
            Vaultrix::Server::ServerOptions{.dataFolder = ServerFolder(),
                                            .assetFolders = engine->options.assetFolders,
                                            .unixTime = [this] { return serverTime.load(); }});
    }
    return server->Url();
}

void BackendTest::RunUntil(const std::function<bool()>& done) {
    for (int frames = 0; !done(); ++frames) {
        // 3600 frames of 1/60 s make the minute. A condition that already holds costs no frame.
        if (frames == 60 * 60)
            throw Error("Still waiting after a minute of game time");
        Service<Http>().WaitForRequests(patience);
        Step();
    }
}

void BackendTest::FinishRequests() {
    // A login leaves a frame or two after it is asked for.
    int quietFrames = 0;
    // RunUntil calls this once before each frame, so the count is of checks in a row without a
    // request. The fourth ends the wait, after at least three frames, and a request seen in
    // between starts the count again.
    RunUntil([&] {
        quietFrames = Service<Http>().RequestsInFlight() == 0 ? quietFrames + 1 : 0;
        return quietFrames > 3;
    });
}

std::string BackendTest::AwaitError(const IBasePromise& promise) {
    return Settle(promise).value_or("(resolved)");
}

std::optional<std::string> BackendTest::Settle(const IBasePromise& promise) {
    RunUntil([&] { return !promise.IsPending(); });
    std::optional<std::string> message;
    // The promise has settled by now, and Catch must call back before it returns: the message is a
    // local that the next line hands over. It stays empty for a resolved promise.
    promise.Catch([&](const Exception& error) { message = error.Message(); });
    return message;
}

} // namespace Testing
