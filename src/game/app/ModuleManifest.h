#pragma once

#include "game/common/Namespace.h"
#include "kernel/module/ModuleFactory.h"

namespace Vaultrix::Playfab {

/// The game's modules: a link for each service, which the asset may leave empty.
class ModuleManifest : public CorvexFramework::Core::BaseModuleManifest {
public:
    static void Describe(TypeBuilder<ModuleManifest>& type);

private:
    CorvexFramework::Core::ModuleLink auth, progressTracker, wallet, cloudConfig, cloudScript,
        privacyPolicy, installReferrer, ads, analytics, notifications, serializator,
        resourcesManager, local, serverTime, net, coroutine, windowsManager, timer;
};

} // namespace Vaultrix::Playfab
