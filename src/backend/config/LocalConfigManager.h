#pragma once

#include "backend/config/IRecordAsset.h"
#include "kernel/module/Module.h"
#include "kernel/services/cloud/IConfigManager.h"

#include <map>

namespace CorvexFramework::LocalConfigs {

/// Any LocalConfig, whatever its record.
class BaseLocalConfig : public Asset, public virtual IRecordAsset {
public:
    static void Describe(TypeBuilder<BaseLocalConfig>& type) { type.Base<Asset>(); }
};

/// A plain record as a settings asset. A file names a registered subclass.
template <class T>
class LocalConfig : public BaseLocalConfig {
public:
    static void Describe(TypeBuilder<LocalConfig>& type) {
        type.template Base<BaseLocalConfig>().Field("data", &LocalConfig::data);
    }

    const T& Data() const { return data; }
    void SetData(T newData) { data = std::move(newData); }

    const Type& RecordType() const final { return TypeOf<T>(); }
    Boxed Record() const final { return Boxed::Of(data); }

private:
    T data = T();
};

/// Loads every packaged settings asset at its start, and hands them out by class.
class LocalConfigManager : public Module, public virtual IConfigManager {
public:
    static void Describe(TypeBuilder<LocalConfigManager>& type);

    using IConfigManager::GetConfig;
    using IConfigManager::GetPureConfig;
    /// The record as it was at the first call; a default one when no asset wraps it.
    Boxed GetPureConfig(const Type& recordType) override;
    Ref<Asset> GetConfig(const Type& assetType) override;

protected:
    /// Fails when the resources module does.
    IPromise<> GetInitPromise() override;

private:
    std::vector<Ref<Asset>> configs;
    std::map<const Type*, Boxed> configsCache;
};

} // namespace CorvexFramework::LocalConfigs
