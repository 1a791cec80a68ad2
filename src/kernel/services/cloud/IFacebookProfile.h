#pragma once

#include "kernel/module/IModule.h"

namespace Platform {
class Texture;
} // namespace Platform

namespace CorvexFramework::Core {

/// Any of its promises may be absent.
struct FacebookProfile {
    std::string AccessToken, Id;
    IPromise<std::string> Email, Name;
    IPromise<std::shared_ptr<Texture>> Avatar;
};

struct FacebookAuthResult {
    std::string Error;
    bool Success = false;
    std::shared_ptr<FacebookProfile> Profile;
};

/// The player's login at Facebook itself.
class IFacebookProfile : public virtual IModule {
public:
    static void Describe(TypeBuilder<IFacebookProfile>& type) { type.Base<IModule>(); }

    /// Null while the player is not logged in.
    virtual std::shared_ptr<FacebookProfile> Profile() const = 0;
    virtual IPromise<FacebookAuthResult> Login() = 0;
    virtual void Logout() = 0;

    Event<std::shared_ptr<FacebookProfile>> OnLogin;
};

} // namespace CorvexFramework::Core
