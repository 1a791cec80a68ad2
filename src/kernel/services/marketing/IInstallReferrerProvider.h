#pragma once

#include "kernel/module/IModule.h"

#include <chrono>

namespace CorvexFramework::Core {

struct InstallReferrer {
    std::string referrer;
    std::chrono::sys_seconds clickTime, installTime;
};

/// Tells which link led the player to install the application.
class IInstallReferrerProvider : public virtual IModule {
public:
    static void Describe(TypeBuilder<IInstallReferrerProvider>& type) { type.Base<IModule>(); }

    /// Rejects when the store knows of none.
    virtual IPromise<InstallReferrer> GetReferrer() = 0;
};

} // namespace CorvexFramework::Core
