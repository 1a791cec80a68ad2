#include "backend/config/PlayfabConfigManager.h"

#include "backend/Playfab.h"
#include "kernel/boot/IBoot.h"
#include "kernel/services/ISerializator.h"
#include "platform/base/Log.h"

namespace CorvexFramework::Playfab {
namespace {

constexpr double FocusSyncSeconds = 60;

} // namespace

void PlayfabConfigManagerConfig::Describe(TypeBuilder<PlayfabConfigManagerConfig>& type) {
    type.Base<ModuleConfig>().Field("configsToSync", &PlayfabConfigManagerConfig::configsToSync);
}

void PlayfabConfigManager::Describe(TypeBuilder<PlayfabConfigManager>& type) {
    type.Base<Module>()
        .Base<ICloudConfigManager>()
        .Attribute(DependsOn<ICloudAuthentication, ISerializator>())
        .Attribute(Configurable<PlayfabConfigManagerConfig>());
}

IPromise<> PlayfabConfigManager::GetInitPromise() {
    config = GetModuleConfig<PlayfabConfigManagerConfig>();
    auth = GetApp().GetModule<ICloudAuthentication>();
    GetApp().Boot()->OnFocused.Add(this, &PlayfabConfigManager::HandleFocus);
    lastSyncTime = GetClock().RealTime();
    for (const Ref<Asset>& asset : ConfigsToSync())
        GetApp().Serializator()->Deserialize(*asset);

    if (auth && auth->LoggedIn())
        SyncConfigs();
    else if (auth)
        auth->OnLogin.Add(this, &PlayfabConfigManager::SyncConfigs);
    return Promise<>::Resolved();
}

void PlayfabConfigManager::HandleFocus(bool) {
    const double now = GetClock().RealTime();
    if (now - lastSyncTime <= FocusSyncSeconds)
        return;
    lastSyncTime = now;
    SyncConfigs();
}

std::vector<Ref<Asset>> PlayfabConfigManager::ConfigsToSync() const {
    std::vector<Ref<Asset>> assets = config ? config->configsToSync : std::vector<Ref<Asset>>();
    std::erase(assets, Ref<Asset>());
    return assets;
}

IPromise<> PlayfabConfigManager::SyncConfigs() {
    std::vector<IPromise<>> loads;
    for (const Ref<Asset>& asset : ConfigsToSync())
        loads.push_back(Override(asset, TypeOf<Asset>()));
    return Promise<>::All(loads);
}

IPromise<Boxed> PlayfabConfigManager::LoadConfig(const Type& type) {
    const Boxed stored = GetApp().Serializator()->Deserialize(type);
    const auto loaded = Promise<Boxed>::Create();
    LoginAndFetch(type.Name(), type).Done(this, [this, &type, stored, loaded](const Fetched& text) {
        const Boxed fetched = text ? TakeRecord(type, *text) : Boxed();
        loaded.Resolve(fetched.value ? fetched : stored);
    });
    return loaded;
}

IPromise<> PlayfabConfigManager::LoadConfig(const Ref<Asset>& configToOverride) {
    return Override(configToOverride, configToOverride->GetType());
}

IPromise<> PlayfabConfigManager::Override(const Ref<Asset>& asset, const Type& askedAs) {
    GetApp().Serializator()->Deserialize(*asset);
    return LoginAndFetch(asset->GetType().Name(), askedAs)
        .Then(this, [this, asset](const Fetched& text) {
            if (text)
                Log::Guard([&] { TakeSettings(*asset, *text); });
        });
}

IPromise<PlayfabConfigManager::Fetched> PlayfabConfigManager::LoginAndFetch(const std::string& key,
                                                                            const Type& askedAs) {
    const auto fetched = Promise<Fetched>::Create();
    const auto giveUp = [this, &askedAs, fetched](const auto&...) {
        Log("Cannot login, using default config of type " + askedAs.Name());
        fetched.Resolve(std::nullopt);
    };
    if (auth)
        auth->CheckLogin({this, [this, key, fetched] { Fetch(key, fetched); }},
                         Callback<const Exception&>(this, giveUp));
    else
        giveUp();
    return fetched;
}

void PlayfabConfigManager::Fetch(const std::string& key, const Promise<Fetched>& fetched) {
    const auto accept = [this, key, fetched](const GetTitleDataResult& result) {
        if (result.Data.contains(key))
            return fetched.Resolve(result.Data.at(key));
        Log("Cannot get title data with key " + key);
        fetched.Resolve(std::nullopt);
    };
    const auto fail = [this, fetched](const ApiError& error) {
        Log(error.message);
        fetched.Resolve(std::nullopt);
    };
    Client().Send(GetTitleDataRequest{.Keys = {key}}, {this, accept}, {this, fail});
}

Boxed PlayfabConfigManager::TakeRecord(const Type& type, const std::string& text) const {
    try {
        const Boxed record = ParseRecord(type, text);
        if (record.value)
            GetApp().Serializator()->Serialize(record.value.get(), type, true);
        return record;
    } catch (const Error& error) {
        Log(error.what());
        return {};
    }
}

void PlayfabConfigManager::TakeSettings(Asset& asset, const std::string& text) const {
    FromJsonOverwrite(Json::Parse(text), asset);
    GetApp().Serializator()->Serialize(AddressOf(asset), asset.GetType(), true);
    Log("Config loaded: " + asset.GetType().Name());
}

} // namespace CorvexFramework::Playfab
