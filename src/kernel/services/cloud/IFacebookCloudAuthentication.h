#pragma once

#include "kernel/services/cloud/ICloudAuthentication.h"

namespace CorvexFramework::Core {

/// Logs in to the backend with Facebook, and links the two accounts.
class IFacebookCloudAuthentication : public virtual IModule {
public:
    static void Describe(TypeBuilder<IFacebookCloudAuthentication>& type) { type.Base<IModule>(); }

    /// Of the logged-in account; null when it has none.
    virtual std::shared_ptr<FacebookProfile> Profile() const = 0;
    virtual IPromise<std::shared_ptr<FacebookProfile>> LinkAccount() = 0;
    virtual IPromise<> UnlinkAccount() = 0;
    virtual IPromise<CloudActionResult> Login() = 0;
    virtual bool IsLinked() const = 0;

    Event<> OnLogin;
};

} // namespace CorvexFramework::Core
