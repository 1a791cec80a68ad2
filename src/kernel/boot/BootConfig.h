#pragma once

#include "kernel/bundles/BundlesConfig.h"
#include "kernel/module/ModuleFactory.h"

namespace CorvexFramework::Core {

/// How the product is known in its store.
class GlobalConfig : public Asset {
public:
    static void Describe(TypeBuilder<GlobalConfig>& type);

    std::string storeUrl, bundleId;
};

/// The base of a game's own settings asset; see IBoot::GetConfig.
class BaseGameConfig : public Asset {
public:
    static void Describe(TypeBuilder<BaseGameConfig>& type);
};

struct GlobalConfigLink : LinkTo<GlobalConfig> {
    using LinkTo::LinkTo;
    static void Describe(TypeBuilder<GlobalConfigLink>& type);
};

struct GameConfigLink : LinkTo<BaseGameConfig> {
    using LinkTo::LinkTo;
    static void Describe(TypeBuilder<GameConfigLink>& type);
};

/// The settings from which the application starts.
class BootConfig : public Asset {
public:
    static void Describe(TypeBuilder<BootConfig>& type);

    /// The asset "Configs/BootConfig". Throws FileNotFoundError when it is missing.
    static BootConfig& Main();

    /// Sent to the backend as the version of requests and of downloadable content.
    int buildNumber = 0;
    ModuleManifestLink modulesManifest{"ModuleManifest"};
    GlobalConfigLink globalConfig{"GlobalConfig"};
    BundlesConfigLink bundlesConfig{"BundlesConfig"};
    GameConfigLink gameConfig{"GameConfig"};
};

struct BootConfigLink : LinkTo<BootConfig> {
    using LinkTo::LinkTo;
};

} // namespace CorvexFramework::Core
