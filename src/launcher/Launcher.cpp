/*
 * Builds the running program from its options. The constructor prepares the data folder and the
 * screen, registers the classes of each part and connects the backend; Boot then initializes the
 * foundation and loads the scene "Main". The classes have to be registered before that load, since
 * a scene may name them.
 */
#include "launcher/Launcher.h"

#include "ads/RegisterTypes.h"
#include "analytics/RegisterTypes.h"
#include "backend/RegisterTypes.h"
#include "foundation/Foundation.h"
#include "game/RegisterTypes.h"
#include "platform/device/Http.h"
#include "platform/scene/World.h"
#include "progress/RegisterTypes.h"
#include "promo/RegisterTypes.h"
#include "server/LocalServer.h"
#include "showcase/RegisterTypes.h"
#include "ui/RegisterTypes.h"

namespace Vaultrix {

using namespace Platform;

void RegisterAllTypes(TypeRegistry& types) {
    CorvexFramework::RegisterAdsTypes(types);
    CorvexFramework::RegisterAnalyticsTypes(types);
    RegisterGameTypes(types);
    RegisterShowcaseTypes(types);
    CorvexFramework::RegisterUiTypes(types);
    CorvexFramework::RegisterProgressTypes(types);
    CorvexFramework::RegisterPromoTypes(types);
    CorvexFramework::RegisterBackendTypes(types);
}

Launcher::Launcher(const LaunchOptions& options) : engine(options.engine) {
    // A folder that exists already is no error here.
    std::filesystem::create_directories(engine.options.dataFolder);
    engine.screen = options.screen;
    RegisterAllTypes(engine.types);
    ConnectBackend(options.backend);
}

Launcher::~Launcher() = default;

void Launcher::Boot() {
    CorvexFramework::InitializeFoundation();
    if (!GetWorld().LoadScene("Main"))
        throw Error("Cannot load the first scene");
}

// The match is exact: "off" turns the network off, "local" starts the local server, and other
// text, even "Off", is taken as an address.
void Launcher::ConnectBackend(const std::string& backend) {
    Http& http = Service<Http>();
    if (backend == "off")
        return http.SetOffline(true);
    if (backend != "local")
        return http.SetBackendAddress(backend);
    try {
        server = std::make_unique<Server::LocalServer>(
            Server::ServerOptions{.dataFolder = engine.options.dataFolder,
                                  .assetFolders = engine.options.assetFolders,
                                  .unixTime = [this] { return engine.clock.UnixSeconds(); }});
        http.SetBackendAddress(server->Url());
    } catch (const std::exception& error) {
        // The error goes no further, so the program still starts; server stays null and no backend
        // address is set here.
        Log::Error("Playing without the local server, which cannot start: {}", error.what());
    }
}

} // namespace Vaultrix
