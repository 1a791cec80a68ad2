#include "backend/facebook/PlayfabFacebookManager.h"

#include "backend/NotImplementedError.h"
#include "kernel/services/INetworkManager.h"
#include "platform/device/Device.h"

namespace CorvexFramework::Playfab {
namespace {

constexpr char NoProvider[] = "IFacebookProfile Module not found";

} // namespace

void PlayfabFacebookManager::Describe(TypeBuilder<PlayfabFacebookManager>& type) {
    type.Base<Module>()
        .Base<IFacebookCloudAuthentication>()
        .Attribute(DependsOn<IFacebookProfile, ICloudAuthentication, INetworkManager>())
        .Attribute(Configurable<PlayfabConfig>());
}

IPromise<> PlayfabFacebookManager::GetInitPromise() {
    auth = GetApp().GetModule<ICloudAuthentication>();
    facebook = GetApp().GetModule<IFacebookProfile>();
    config = GetModuleConfig<PlayfabConfig>();
    return Module::GetInitPromise();
}

std::shared_ptr<FacebookProfile> PlayfabFacebookManager::Profile() const {
    return Account() ? Account()->GetFacebookProfile() : nullptr;
}

bool PlayfabFacebookManager::IsLinked() const {
    return Account() && Account()->LinkedToFacebook();
}

Ref<ICloudProfile> PlayfabFacebookManager::Account() const {
    return auth && auth->LoggedIn() ? auth->Profile() : nullptr;
}

bool PlayfabFacebookManager::ExpectProvider() const {
    if (!facebook)
        LogError(fmt::format("Cannot use Facebook. {}", NoProvider));
    return static_cast<bool>(facebook);
}

IPromise<CloudActionResult> PlayfabFacebookManager::Login() {
    if (!ExpectProvider() || !auth)
        return LoginPromise::Resolved(CloudActionResult::UnknownError);
    const auto login = LoginPromise::Create();
    ContinueLogin(login);
    return login;
}

void PlayfabFacebookManager::ContinueLogin(const LoginPromise& login) {
    if (const auto profile = facebook->Profile())
        return LoginWithToken(profile->AccessToken, login);

    Log("Facebook profile not found. Logging in...");
    const auto fail = [this, login](const Exception& error) {
        Log("Logging to Facebook failed: " + error.Message());
        login.Resolve(CloudActionResult::UnknownError);
    };
    const auto proceed = [this, login, fail](const FacebookAuthResult& result) {
        if (!result.Profile)
            return fail(Error(result.Error));
        Log("Logged in to Facebook. Proceeding...");
        ContinueLogin(login);
    };
    facebook->Login().Then(this, proceed, fail);
}

void PlayfabFacebookManager::LoginWithToken(const std::string& accessToken,
                                            const LoginPromise& login) {
    Log("Logging to Facebook using access token...");
    const auto accept = [this, login](const LoginResult& result) {
        Log("Logged to Facebook. Getting player info...");
        auth->ProcessExternalLogin(result.InfoResultPayload, login);
        OnLogin.Invoke();
        LinkDevice();
    };
    const auto fail = [this, login](const ApiError& error) {
        Log("Logging to Facebook using access token failed! " + error.message);
        login.Resolve(CloudActionResult::AccountNotFound);
    };
    Client().Send(LoginWithFacebookRequest{.TitleId = config ? config->titleId : "",
                                           .AccessToken = accessToken,
                                           .InfoRequestParameters = infoRequestParameters},
                  {this, accept}, {this, fail});
}

IPromise<std::shared_ptr<FacebookProfile>> PlayfabFacebookManager::LinkAccount() {
    Log("Trying to link Facebook account...");
    if (!ExpectProvider())
        return LinkPromise::Rejected(NotImplementedError(NoProvider));
    if (!auth)
        return LinkPromise::Rejected(InvalidOperationError("Not connected"));
    const auto link = LinkPromise::Create();
    ContinueLink(link);
    return link;
}

void PlayfabFacebookManager::ContinueLink(const LinkPromise& link) {
    if (const auto profile = facebook->Profile())
        return auth->CheckLogin({this, [this, profile, link] { LinkProfile(profile, link); }},
                                link);

    facebook->Login().Then(
        this,
        [this, link](const FacebookAuthResult& result) {
            if (result.Success && result.Profile)
                ContinueLink(link);
            else
                link.Reject(Error("Facebook login failed"));
        },
        [link](const Exception& error) { link.Reject(error); });
}

void PlayfabFacebookManager::LinkProfile(const std::shared_ptr<FacebookProfile>& profile,
                                         const LinkPromise& link) {
    const auto accept = [this, profile, link](const EmptyResult& result) {
        Log("Facebook account linked: " + Client().ToText(result));
        if (Account())
            Account()->LinkFacebookProfile(profile);
        link.Resolve(profile);
    };
    const auto fail = [this, link](const ApiError& error) {
        Log("Facebook account linking failed: " + error.message);
        link.Reject(BackendError(error.message));
    };
    Client().Send(LinkFacebookAccountRequest{profile->AccessToken}, {this, accept}, {this, fail});
}

IPromise<> PlayfabFacebookManager::UnlinkAccount() {
    if (!ExpectProvider())
        return Promise<>::Rejected(NotImplementedError(NoProvider));
    if (!auth || !auth->Connected().Value())
        return Promise<>::Rejected(Error("Cannot unlink facebook account! Not connected!"));
    if (!IsLinked())
        return Promise<>::Rejected(Error("Facebook account not linked!"));

    Log("Trying to unlink Facebook account...");
    const auto unlinked = Promise<>::Create();
    const auto accept = [this, unlinked](const EmptyResult&) {
        if (Account())
            Account()->UnlinkFacebookProfile();
        facebook->Logout();
        unlinked.Resolve();
        Log("Facebook account unlinked!");
    };
    const auto fail = [this, unlinked](const ApiError& error) {
        unlinked.Reject(BackendError(error.message));
        Log("Error trying to unlink Facebook account! " + error.message);
    };
    Client().Send(UnlinkFacebookAccountRequest{}, {this, accept}, {this, fail});
    return unlinked;
}

template <class Request>
IPromise<> PlayfabFacebookManager::SendDeviceLink(const std::string& system,
                                                  const Request& request) {
    const auto linked = Promise<>::Create();
    const auto accept = [this, system, linked](const EmptyResult& result) {
        Log(system + " device linked: " + Client().ToText(result));
        linked.Resolve();
    };
    const auto fail = [this, system, linked](const ApiError& error) {
        Log(system + " device linking failed: " + error.name);
        linked.Reject(BackendError(error.name));
    };
    Client().Send(request, {this, accept}, {this, fail});
    return linked;
}

IPromise<> PlayfabFacebookManager::LinkDevice() {
    Device& device = Service<Device>();
    const std::string& system = device.operatingSystem;
    const std::string platform = system.substr(0, system.find(' '));
    if (platform == "iOS") {
        return SendDeviceLink(
            "IOS", LinkIOSDeviceIDRequest{
                       .DeviceId = device.Identifier(), .DeviceModel = device.model, .OS = system});
    }
    if (platform == "Android") {
        return SendDeviceLink("Android",
                              LinkAndroidDeviceIDRequest{.AndroidDeviceId = device.Identifier(),
                                                         .AndroidDevice = device.model,
                                                         .OS = system});
    }
    return Promise<>::Rejected(InvalidOperationError(
        fmt::format("PLAYFAB: {} platform not supported for linking device id.", platform)));
}

} // namespace CorvexFramework::Playfab
