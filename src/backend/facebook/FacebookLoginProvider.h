#pragma once

#include "kernel/module/Module.h"
#include "kernel/services/cloud/IFacebookProfile.h"

namespace CorvexFramework::SocialLogin {

/// The Facebook login, over the platform's SocialSdk. Its profiles have no picture.
class FacebookLoginProvider final : public Module, public IFacebookProfile {
public:
    static void Describe(TypeBuilder<FacebookLoginProvider>& type);

    std::shared_ptr<FacebookProfile> Profile() const override { return profile; }
    /// Never rejects.
    IPromise<FacebookAuthResult> Login() override;
    void Logout() override;

private:
    void OnSetUp(IApp& app) override;

    std::shared_ptr<FacebookProfile> profile;
};

} // namespace CorvexFramework::SocialLogin
