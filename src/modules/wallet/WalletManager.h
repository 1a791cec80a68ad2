#pragma once

#include "kernel/module/Module.h"
#include "kernel/services/cloud/ICloudScriptManager.h"
#include "kernel/services/cloud/IWalletManager.h"
#include "kernel/services/cloud/Wallet.h"

namespace CorvexFramework::WalletManager {

/// Asks the backend at start-up and at every resume, and keeps the last answer for playing offline.
class WalletManager final : public Module, public IWalletManager {
public:
    static void Describe(TypeBuilder<WalletManager>& type);

    IPromise<> Refresh() override;
    void ForceRefresh(int amount) override;
    IStatefulEvent<int>& Credits() override { return credits; }
    std::string Country() const override { return wallet.country; }

    void Unload() override;

private:
    IPromise<> GetInitPromise() override;
    void HandleAnswer(const CloudScriptResult<SharedData::Wallet>& answer);
    void Publish();
    void Store() const;

    /// 0 until the first refresh has settled.
    StatefulEvent<int> credits;
    SharedData::Wallet wallet;
    Ref<ICloudScriptManager> cloudScriptManager;
};

} // namespace CorvexFramework::WalletManager
