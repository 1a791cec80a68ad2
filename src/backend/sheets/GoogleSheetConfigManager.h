#pragma once

#include "kernel/module/Module.h"
#include "kernel/services/cloud/ICloudConfigManager.h"

namespace CorvexFramework::GoogleSheetConfigs {

struct OperationCanceledError : Error {
    using Error::Error;
};

/// Remote configuration from spreadsheets: each record comes from its packaged Config asset.
class GoogleSheetConfigManager : public Module, public virtual ICloudConfigManager {
public:
    static void Describe(TypeBuilder<GoogleSheetConfigManager>& type);

    using ICloudConfigManager::LoadConfig;
    /// Downloads the sheet at every call, and rejects when it cannot.
    IPromise<Boxed> LoadConfig(const Type& type) override;
    /// Always rejects: a sheet fills only the asset that names it.
    IPromise<> LoadConfig(const Ref<Asset>& configToOverride) override;
};

} // namespace CorvexFramework::GoogleSheetConfigs
