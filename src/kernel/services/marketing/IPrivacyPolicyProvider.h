#pragma once

#include "kernel/module/IModule.h"

namespace CorvexFramework::Core {

/// The player's consent to the privacy policy and the terms of service.
class IPrivacyPolicyProvider : public virtual IModule {
public:
    static void Describe(TypeBuilder<IPrivacyPolicyProvider>& type) { type.Base<IModule>(); }

    virtual bool IsInCompliance() const = 0;
    /// Asks the player, unless consent was given before. Never rejects.
    virtual IPromise<bool> Comply() = 0;
};

} // namespace CorvexFramework::Core
