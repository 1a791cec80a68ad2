/*
 * Shows the wallet's credits in a label once the application has initialised, and follows their
 * changes from then on.
 */
#include "ui/widgets/WalletView.h"

#include "kernel/App.h"
#include "kernel/services/cloud/IWalletManager.h"

namespace CorvexFramework::Utils::UI {

void WalletView::Describe(TypeBuilder<WalletView>& type) {
    type.Base<Component>().Field("amountText", &WalletView::amountText);
}

void WalletView::WhenCreated() {
    App::InitPromise().Done(this, &WalletView::FollowWallet);
}

void WalletView::FollowWallet() {
    if (const Ref<IWalletManager> wallet = App::Core()->GetModule<IWalletManager>()) {
        // The current amount is written directly, so the label is filled without waiting for a
        // change.
        ShowAmount(wallet->Credits().Value());
        wallet->Credits().OnValueChanged.Add(this, &WalletView::ShowAmount);
    }
}

} // namespace CorvexFramework::Utils::UI
