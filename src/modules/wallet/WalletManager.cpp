/*
 * Holds a wallet that starts as the stored copy and is replaced by each OK answer of the cloud
 * script. Success, failure and a missing script manager all end in Publish, which copies the
 * credits into the event that listeners follow.
 */
#include "modules/wallet/WalletManager.h"

#include "kernel/boot/IBoot.h"
#include "kernel/services/ISerializator.h"
#include "platform/base/Log.h"

namespace CorvexFramework::WalletManager {

using SharedData::Wallet;

void WalletManager::Describe(TypeBuilder<WalletManager>& type) {
    type.Base<Module>().Base<IWalletManager>().Attribute(DependsOn<ICloudScriptManager>());
}

IPromise<> WalletManager::GetInitPromise() {
    GetApp().Boot()->OnResumed.Add(this, &WalletManager::Refresh);
    cloudScriptManager = GetApp().GetModule<ICloudScriptManager>();
    // Loaded before the refresh, so a failed first request publishes the stored wallet, not an
    // empty one.
    if (const Ref<ISerializator> serializator = GetApp().Serializator())
        serializator->Deserialize(wallet);

    const auto initialized = Promise<>::Create();
    // Resolves whichever way the refresh settles, so start-up completes offline too.
    Refresh().Always([initialized] { initialized.Resolve(); });
    return initialized;
}

void WalletManager::Unload() {
    if (const Ref<IBoot> boot = GetApp().Boot())
        boot->OnResumed.RemoveAllOf(this);
}

IPromise<> WalletManager::Refresh() {
    if (!cloudScriptManager) {
        Publish();
        return Promise<>::Resolved();
    }
    return cloudScriptManager->ExecuteCloudScript<Wallet>("GetWallet", Json::Members())
        .Then(this, &WalletManager::HandleAnswer, [this](const Exception&) { Publish(); });
}

void WalletManager::HandleAnswer(const CloudScriptResult<Wallet>& answer) {
    // Any other code leaves the wallet and its stored copy alone; the old credits are published
    // again.
    if (answer.code == CloudScriptResponseCode::OK) {
        wallet = answer.value;
        Store();
    }
    Publish();
}

void WalletManager::Publish() {
    // A listener that throws must not keep the refresh, and with it start-up, from ending.
    Log::Guard([this] { credits.SetValue(wallet.rubyCredits); });
}

// Sets the credits without asking the backend. The amount is stored, but the next OK answer
// replaces it.
void WalletManager::ForceRefresh(int amount) {
    credits.SetValue(amount);
    wallet.rubyCredits = amount;
    Store();
}

void WalletManager::Store() const {
    if (const Ref<ISerializator> serializator = GetApp().Serializator())
        serializator->Serialize(wallet, true);
}

} // namespace CorvexFramework::WalletManager
