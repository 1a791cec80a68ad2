#pragma once

#include "kernel/module/Module.h"
#include "kernel/services/cloud/ICloudAuthentication.h"
#include "kernel/services/cloud/ICloudConfigManager.h"

namespace CorvexFramework::Playfab {

class PlayfabConfigManagerConfig final : public ModuleConfig {
public:
    static void Describe(TypeBuilder<PlayfabConfigManagerConfig>& type);

    std::vector<Ref<Asset>> configsToSync;
};

/// Fills records from the backend's title data, and keeps the last of each for offline starts. The
/// settings name assets that it fetches by itself: at the start or after logins, and when the focus
/// changes more than a minute after it last did so. No load ever rejects.
class PlayfabConfigManager final : public Module, public ICloudConfigManager {
public:
    static void Describe(TypeBuilder<PlayfabConfigManager>& type);

    using ICloudConfigManager::LoadConfig;

    IPromise<Boxed> LoadConfig(const Type& type) override;
    IPromise<> LoadConfig(const Ref<Asset>& configToOverride) override;

private:
    /// None, after a line in the log, when the value cannot be had.
    using Fetched = std::optional<std::string>;

    IPromise<> GetInitPromise() override;
    void HandleFocus(bool focused);
    std::vector<Ref<Asset>> ConfigsToSync() const;
    IPromise<> SyncConfigs();

    /// `askedAs` only names the load in the log.
    IPromise<> Override(const Ref<Asset>& asset, const Type& askedAs);
    IPromise<Fetched> LoginAndFetch(const std::string& key, const Type& askedAs);
    void Fetch(const std::string& key, const Promise<Fetched>& fetched);
    /// Stores the record too. An empty box for a text that holds none.
    Boxed TakeRecord(const Type& type, const std::string& text) const;
    void TakeSettings(Asset& asset, const std::string& text) const;

    Ref<ICloudAuthentication> auth;
    Ref<PlayfabConfigManagerConfig> config;
    /// In real time.
    double lastSyncTime = 0;
};

} // namespace CorvexFramework::Playfab
