#pragma once

#include "foundation/StatefulEvent.h"
#include "kernel/module/IModule.h"

namespace CorvexFramework::Core {

/// The credits that the backend pays for achievements and quests.
class IWalletManager : public virtual IModule {
public:
    static void Describe(TypeBuilder<IWalletManager>& type) { type.Base<IModule>(); }

    /// Asks the backend. When that fails, the stored balance is published again.
    virtual IPromise<> Refresh() = 0;
    /// Sets and stores the balance without asking the backend.
    virtual void ForceRefresh(int amount) = 0;
    virtual IStatefulEvent<int>& Credits() = 0;
    virtual std::string Country() const = 0;
};

} // namespace CorvexFramework::Core
