#pragma once

#include "backend/Playfab.h"
#include "backend/account/PlayfabConfig.h"
#include "kernel/module/Module.h"
#include "kernel/services/cloud/IFacebookCloudAuthentication.h"

namespace CorvexFramework::Playfab {

/// Keeps no state: the link is in the account's profile, and the Facebook login in the provider.
/// Login and LinkAccount ask the provider to log in when it has no profile.
class PlayfabFacebookManager final : public Module, public IFacebookCloudAuthentication {
public:
    static void Describe(TypeBuilder<PlayfabFacebookManager>& type);

    std::shared_ptr<FacebookProfile> Profile() const override;
    IPromise<std::shared_ptr<FacebookProfile>> LinkAccount() override;
    /// Also logs out of the provider.
    IPromise<> UnlinkAccount() override;
    /// AccountNotFound for any failure of the backend, and UnknownError for any of the provider.
    IPromise<CloudActionResult> Login() override;
    bool IsLinked() const override;

private:
    using LoginPromise = Promise<CloudActionResult>;
    using LinkPromise = Promise<std::shared_ptr<FacebookProfile>>;

    IPromise<> GetInitPromise() override;

    /// Logs an error when there is none.
    bool ExpectProvider() const;
    Ref<ICloudProfile> Account() const;

    void ContinueLogin(const LoginPromise& login);
    void LoginWithToken(const std::string& accessToken, const LoginPromise& login);
    void ContinueLink(const LinkPromise& link);
    void LinkProfile(const std::shared_ptr<FacebookProfile>& profile, const LinkPromise& link);

    IPromise<> LinkDevice();
    template <class Request>
    IPromise<> SendDeviceLink(const std::string& system, const Request& request);

    Ref<IFacebookProfile> facebook;
    Ref<ICloudAuthentication> auth;
    Ref<PlayfabConfig> config;
};

} // namespace CorvexFramework::Playfab
