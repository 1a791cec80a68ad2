#include "backend/facebook/FacebookLoginProvider.h"

#include "platform/sdk/social/SocialSdk.h"

namespace CorvexFramework::SocialLogin {
namespace {

/// Null while nobody is logged in.
std::shared_ptr<FacebookProfile> ReadProfile() {
    const std::optional<SocialAccount> account = Service<SocialSdk>().Account();
    if (!account)
        return nullptr;
    auto profile = std::make_shared<FacebookProfile>();
    profile->AccessToken = account->AccessToken();
    profile->Id = account->id;
    profile->Email = Promise<std::string>::Resolved(account->email);
    profile->Name = Promise<std::string>::Resolved(account->fullName);
    return profile;
}

} // namespace

void FacebookLoginProvider::Describe(TypeBuilder<FacebookLoginProvider>& type) {
    type.Base<Module>().Base<IFacebookProfile>();
}

void FacebookLoginProvider::OnSetUp(IApp&) {
    profile = ReadProfile();
}

IPromise<FacebookAuthResult> FacebookLoginProvider::Login() {
    const auto login = Promise<FacebookAuthResult>::Create();
    const auto answer = [this, login](const std::string& error) {
        if (!error.empty())
            return login.Resolve({error, false, nullptr});
        const FacebookAuthResult result{"", true, ReadProfile()};
        profile = result.Profile;
        OnLogin.Invoke(result.Profile);
        login.Resolve(result);
    };
    Service<SocialSdk>().LogIn({this, answer});
    return login;
}

void FacebookLoginProvider::Logout() {
    Service<SocialSdk>().LogOut();
    profile.reset();
}

} // namespace CorvexFramework::SocialLogin
