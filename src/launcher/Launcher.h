#pragma once

#include "launcher/LaunchOptions.h"

namespace Vaultrix {

namespace Server {
class LocalServer;
}

/// Every class that the packaged assets and the showcase's may name.
void RegisterAllTypes(Platform::TypeRegistry& types);

/// Puts the whole program together: an engine that knows every class, and the chosen backend. The
/// window and the driver differ only in how they then run its frames.
class Launcher {
public:
    explicit Launcher(const LaunchOptions& options);
    ~Launcher();

    /// Loads the first scene, whose boot object starts the application. Throws when there is none.
    void Boot();

private:
    void ConnectBackend(const std::string& backend);

    Platform::Engine engine;
    /// It reads the engine's clock, so it ends first.
    std::unique_ptr<Server::LocalServer> server;
};

} // namespace Vaultrix
