#include "backend/account/PlayfabAuthManager.h"

#include "foundation/utilities/SecurityUtil.h"
#include "kernel/App.h"
#include "kernel/services/ISerializator.h"
#include "kernel/services/ITimer.h"
#include "kernel/services/marketing/IPrivacyPolicyProvider.h"
#include "platform/base/BoolText.h"
#include "platform/base/Log.h"
#include "platform/device/Device.h"

namespace CorvexFramework::Playfab {
namespace {

/// In unscaled seconds.
constexpr float AdvertisingIdTimeout = 5, LoginTimeout = 5;

} // namespace

void PlayfabAuthManager::Describe(TypeBuilder<PlayfabAuthManager>& type) {
    type.Base<Module>()
        .Base<ICloudAuthentication>()
        .Attribute(DependsOn<INetworkManager, IPrivacyPolicyProvider>())
        .Attribute(Configurable<PlayfabConfig>());
}

IPromise<> PlayfabAuthManager::GetInitPromise() {
    RestoreProfile();
    config = GetModuleConfig<PlayfabConfig>();
    if (!config || config->titleId.empty()) {
        LogError("You need to specify Playfab Title Id in the PlayfabConfig");
        return Promise<>::Rejected(InvalidOperationError("PlayfabAuthManager is not configured"));
    }
    Client().titleId = config->titleId;
    Client().address = config->serviceAddress;
    Client().OnSessionRefused.Add(this, &PlayfabAuthManager::NotifyAboutDisconnect);

    const IPromise<bool> consent = AskForConsent();
    App::WaitForState(AppState::ModulesInitialized, this, &PlayfabAuthManager::StartAdReports);

    const auto initialized = Promise<>::Create();
    consent.Always(this, [this, initialized](bool given) {
        consented = given;
        if (!consented)
            return Engine::Current().RequestQuit();
        LoginWithDeviceId().Always([initialized](CloudActionResult) { initialized.Resolve(); });
    });
    return initialized;
}

void PlayfabAuthManager::RestoreProfile() {
    if (const Ref<ISerializator> serializator = GetApp().Serializator()) {
        profile = std::static_pointer_cast<PlayfabProfile>(
            serializator->Deserialize(TypeOf<PlayfabProfile>()).value);
    }
}

IPromise<bool> PlayfabAuthManager::AskForConsent() const {
    if (const auto privacy = GetApp().GetModule<IPrivacyPolicyProvider>())
        return privacy->Comply();
    if (config->useAdvertisementdIdForAuth)
        Log::Error("Using advertisement id without IPrivacyPolicyProvider. Consider adding it!");
    return Promise<bool>::Resolved(true);
}

IPromise<CloudActionResult> PlayfabAuthManager::Login() {
    if (LoggedIn() && connected.Value() && Client().IsClientLoggedIn())
        return Promise<CloudActionResult>::Resolved(CloudActionResult::Success);
    return LoginWithDeviceId();
}

IPromise<CloudActionResult> PlayfabAuthManager::LoginWithDeviceId() {
    if (!consented)
        return Promise<CloudActionResult>::Resolved(CloudActionResult::UnknownError);

    const auto result = Promise<CloudActionResult>::Create();
    GetAdvertisingId().Done(this, [this, result](const std::string& id) {
        LoginWithCustomId(id, true).Then(
            [result](CloudActionResult outcome) { result.Resolve(outcome); },
            [result](const Exception& error) { result.Reject(error); });
    });
    return result;
}

IPromise<std::string> PlayfabAuthManager::GetAdvertisingId() {
    Device& device = Service<Device>();
    if (!config->useAdvertisementdIdForAuth || device.isEditor)
        return Promise<std::string>::Resolved(GetDeviceId());

    const auto id = Promise<std::string>::Create();
    const auto fallBack = [id] {
        if (id.IsPending())
            id.Resolve(Service<Device>().Identifier());
    };
    const auto take = [this, id, fallBack](const AdvertisingInfo& info) {
        if (!id.IsPending())
            return;
        if (!info.identifier.empty())
            return id.Resolve(info.identifier);
        Log("Cannot get Advertising Identifier: " + info.error);
        fallBack();
    };
    device.RequestAdvertisingIdentifier({this, take});
    GetApp().Timer()->WaitForUnscaled(AdvertisingIdTimeout).Done(fallBack);
    return id;
}

std::string PlayfabAuthManager::GetDeviceId() const {
    Device& device = Service<Device>();
    const bool useDebugId = device.isEditor && !config->debugEditorDeviceId.empty();
    return useDebugId ? config->debugEditorDeviceId : device.Identifier();
}

IPromise<CloudActionResult> PlayfabAuthManager::LoginWithCustomId(const std::string& id,
                                                                  bool createAccount) {
    OnLoginAttempt.Invoke();
    Log(fmt::format("Trying to log into playfab with id '***'...Create account: {}",
                    BoolText(createAccount)));

    const auto login = Promise<CloudActionResult>::Create();
    const auto accept = [this, id, login](const LoginResult& result) {
        loggedInCustomId = id;
        ProcessPlayerInfo(result.InfoResultPayload, login);
        Log(fmt::format("Logged in using custom device id: new account: {}, '***'. json: {}",
                        BoolText(result.NewlyCreated), Client().ToText(result)));
    };
    Client().Send(LoginWithCustomIDRequest{.TitleId = config->titleId,
                                           .CustomId = id,
                                           .CreateAccount = createAccount,
                                           .InfoRequestParameters = infoRequestParameters},
                  {this, accept},
                  {this, [this, login](const ApiError& error) { HandleLoginError(error, login); }});

    const auto timeout = Promise<CloudActionResult>::Create();
    GetApp().Timer()->WaitForUnscaled(LoginTimeout).Done([timeout] {
        timeout.Resolve(CloudActionResult::Timeout);
    });
    return Promise<CloudActionResult>::Race({login, timeout});
}

void PlayfabAuthManager::HandleLoginError(const ApiError& error,
                                          const Promise<CloudActionResult>& login) {
    Log("Login using custom device id failed: " + error.name);
    connected.SetValue(false);
    const bool noAccount =
        error.code == ErrorCode::AccountNotFound || error.code == ErrorCode::AccountDeleted;
    login.Resolve(noAccount ? CloudActionResult::AccountNotFound : CloudActionResult::UnknownError,
                  true);
}

void PlayfabAuthManager::ProcessExternalLogin(const std::any& payload,
                                              Promise<CloudActionResult> promise) {
    using Payload = PlayfabProfile::Payload;
    if (const auto* plain = std::any_cast<Payload>(&payload))
        return ProcessPlayerInfo(*plain, promise);
    const auto* optional = std::any_cast<std::optional<Payload>>(&payload);
    ProcessPlayerInfo(optional ? *optional : std::nullopt, promise);
}

void PlayfabAuthManager::ProcessPlayerInfo(const std::optional<PlayfabProfile::Payload>& payload,
                                           const Promise<CloudActionResult>& login) {
    if (!payload) {
        Log("ProcessPlayerInfo failed! Empty payload");
        return login.Reject(Error("PLAYFAB: Empty payload!"));
    }
    profile = std::make_shared<PlayfabProfile>(*payload, GetApp().GetModule<INetworkManager>());
    OnLogin.Invoke();
    // A listener may have logged out again.
    if (const Ref<ISerializator> serializator = GetApp().Serializator(); serializator && profile)
        serializator->Serialize(*profile, true);
    connected.SetValue(true);
    login.Resolve(CloudActionResult::Success, true);
    ReportInstallReferrer();
}

void PlayfabAuthManager::CheckLogin(Callback<> callback, Callback<const Exception&> onFailure) {
    if (LoggedIn() && connected.Value())
        return callback();
    Login().Then(
        [callback, onFailure](CloudActionResult result) {
            if (result == CloudActionResult::Success)
                callback();
            else
                onFailure(Error(EnumName(result)));
        },
        onFailure);
}

void PlayfabAuthManager::Logout() {
    Client().ForgetAllCredentials();
    profile.reset();
    if (const Ref<ISerializator> serializator = GetApp().Serializator())
        serializator->Delete<PlayfabProfile>();
    OnLogout.Invoke();
}

IPromise<SetDisplayNameResult> PlayfabAuthManager::SetDisplayName(const std::string& name) {
    if (!connected.Value())
        return Promise<SetDisplayNameResult>::Rejected(Error("Not connected"));

    const auto changed = Promise<SetDisplayNameResult>::Create();
    const auto accept = [this, changed](const UpdateUserTitleDisplayNameResult& result) {
        Log("DisplayName changed: " + Client().ToText(result));
        if (profile) {
            profile->SetName(result.DisplayName);
            OnProfileChanged.Invoke(Profile());
        }
        changed.Resolve(SetDisplayNameResult::Success);
    };
    const auto fail = [this, changed](const ApiError& error) {
        Log("Error trying to set DisplayName: " + error.name);
        changed.Resolve(SetDisplayNameResult::UnknownError);
    };
    Client().Send(UpdateUserTitleDisplayNameRequest{name}, {this, accept}, {this, fail});
    return changed;
}

IPromise<> PlayfabAuthManager::LinkNewCustomId(const std::string& newId) {
    const auto linked = Promise<>::Create();
    const auto accept = [this, newId, linked](const EmptyResult&) {
        loggedInCustomId = newId;
        linked.Resolve();
    };
    Client().Send(LinkCustomIDRequest{newId}, {this, accept}, Rejecting(linked));
    return linked;
}

IPromise<PlayerProfileModel> PlayfabAuthManager::GetProfile(const std::string& playFabId) {
    const auto found = Promise<PlayerProfileModel>::Create();
    Client().Send(
        GetPlayerProfileRequest{playFabId},
        [found](const GetPlayerProfileResult& result) { found.Resolve(result.PlayerProfile); },
        Rejecting(found));
    return found;
}

void PlayfabAuthManager::OpenWebInterface() {
    std::string url = config ? config->host : "";
    if (!loggedInCustomId.empty())
        url +=
            "/user?id=" + SecurityUtil::Encrypt(loggedInCustomId) + "&titleId=" + Client().titleId;
    Service<Device>().OpenUrl(url);
    OnUserOpenedWebInterface.Invoke();
}

void PlayfabAuthManager::Log(const std::string& message) const {
    if (!LogsEnabled())
        return;
    GetApp().Timer()->WaitForMainThread().Done(
        this, [this, message] { Module::Log("PLAYFAB: " + Client().Mask(message)); });
}

} // namespace CorvexFramework::Playfab
