/*
 * Registers the settings classes and their links with the type system by field name, and finds the
 * root settings asset. Other settings are reached through the links in that root:
 * BundlesManager::Config, for instance, follows bundlesConfig from Main.
 */
#include "kernel/boot/BootConfig.h"

#include "platform/scene/assets/Resources.h"

namespace CorvexFramework::Core {

// The quoted names are the registered keys, separate from the C++ member names, so renaming a
// member alone leaves its key as it was.
void GlobalConfig::Describe(TypeBuilder<GlobalConfig>& type) {
    type.Base<Asset>()
        .Field("storeUrl", &GlobalConfig::storeUrl)
        .Field("bundleId", &GlobalConfig::bundleId);
}

void BaseGameConfig::Describe(TypeBuilder<BaseGameConfig>& type) {
    type.Base<Asset>();
}

void GlobalConfigLink::Describe(TypeBuilder<GlobalConfigLink>& type) {
    type.Base<Link>().Attribute(LinkFolderAttribute{"Configs"});
}

void GameConfigLink::Describe(TypeBuilder<GameConfigLink>& type) {
    type.Base<Link>().Attribute(LinkFolderAttribute{"Configs"});
}

void BootConfig::Describe(TypeBuilder<BootConfig>& type) {
    type.Base<Asset>()
        .Field("buildNumber", &BootConfig::buildNumber)
        .Field("modulesManifest", &BootConfig::modulesManifest)
        .Field("globalConfig", &BootConfig::globalConfig)
        .Field("bundlesConfig", &BootConfig::bundlesConfig)
        .Field("gameConfig", &BootConfig::gameConfig);
}

BootConfig& BootConfig::Main() {
    const std::string path = "Configs/BootConfig";
    // Looked up on every call, since nothing is kept here. A failed lookup is therefore not
    // remembered, and a later call can succeed.
    const Ref<BootConfig> config = GetResources().Load<BootConfig>(path);
    if (!config)
        throw FileNotFoundError("BootConfig not found! Should be at Resources/" + path);
    return *config;
}

} // namespace CorvexFramework::Core
