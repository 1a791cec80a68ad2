#include "backend/config/LocalConfigManager.h"

#include "kernel/services/IResourcesManager.h"
#include "platform/base/Log.h"

namespace CorvexFramework::LocalConfigs {

void LocalConfigManager::Describe(TypeBuilder<LocalConfigManager>& type) {
    type.Base<Module>().Base<IConfigManager>().Attribute(DependsOn<IResourcesManager>());
}

IPromise<> LocalConfigManager::GetInitPromise() {
    const Ref<IResourcesManager> resources = GetApp().ResourcesManager();
    if (!resources)
        return Promise<>::Rejected(InvalidOperationError("There is no resources module"));
    return resources->Init().Then(
        this, [this, resources] { configs = resources->LoadAllSettings("", TypeOf<Asset>()); });
}

Boxed LocalConfigManager::GetPureConfig(const Type& recordType) {
    if (const auto cached = configsCache.find(&recordType); cached != configsCache.end())
        return cached->second;
    if (const auto config = IRecordAsset::Find<BaseLocalConfig>(configs, recordType))
        return configsCache[&recordType] = config->Record();
    Log::Error(
        "Cannot find config of type {0}! Should be inside Resources and inherit "
        "LocalConfig<{0}>",
        recordType.Name());
    return recordType.Create();
}

Ref<Asset> LocalConfigManager::GetConfig(const Type& assetType) {
    for (const Ref<Asset>& config : configs) {
        if (config && assetType.IsInstance(*config))
            return config;
    }
    Log::Error("Cannot find config of type {}! Should be inside Resources!", assetType.Name());
    return nullptr;
}

} // namespace CorvexFramework::LocalConfigs
