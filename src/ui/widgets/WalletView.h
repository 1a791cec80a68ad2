#pragma once

#include "foundation/Framework.h"
#include "platform/widgets/Label.h"

namespace CorvexFramework::Utils::UI {

/// Keeps a label showing the wallet's credits. With no wallet module it leaves the label alone.
class WalletView final : public Component {
public:
    static void Describe(TypeBuilder<WalletView>& type);

private:
    void WhenCreated() override;

    void FollowWallet();
    void ShowAmount(int amount) { amountText->SetText(std::to_string(amount)); }

    Ref<Label> amountText;
};

} // namespace CorvexFramework::Utils::UI
