/*
 * Finds the settings asset that holds the wanted record type, starts its download and settles a
 * promise from the callback. A missing resources manager and a missing asset end alike, in a
 * rejection before any download.
 */
#include "backend/sheets/GoogleSheetConfigManager.h"

#include "backend/NotImplementedError.h"
#include "backend/sheets/SheetConfigs.h"
#include "kernel/services/IResourcesManager.h"

namespace CorvexFramework::GoogleSheetConfigs {

void GoogleSheetConfigManager::Describe(TypeBuilder<GoogleSheetConfigManager>& type) {
    type.Base<Module>().Base<ICloudConfigManager>().Attribute(DependsOn<IResourcesManager>());
}

IPromise<Boxed> GoogleSheetConfigManager::LoadConfig(const Type& type) {
    Ref<BaseConfig> config;
    if (const Ref<IResourcesManager> resources = GetApp().ResourcesManager())
        config = IRecordAsset::Find<BaseConfig>(
            resources->LoadAllSettings("", TypeOf<BaseConfig>()), type);
    if (!config)
        return Promise<Boxed>::Rejected(
            EmptyRefError("Cannot load google sheet config of type " + type.Name() + "!"));

    const auto promise = Promise<Boxed>::Create();
    // The record is read inside the callback because the asset parses its new rows just before
    // calling it. Capturing `config` keeps the reference at hand until then.
    config->StartDownloading([promise, config](bool succeeded) {
        if (succeeded)
            promise.Resolve(config->Record());
        else
            promise.Reject(OperationCanceledError("Cannot download config!"));
    });
    return promise;
}

IPromise<> GoogleSheetConfigManager::LoadConfig(const Ref<Asset>&) {
    return Promise<>::Rejected(NotImplementedError("Not implemented"));
}

} // namespace CorvexFramework::GoogleSheetConfigs
