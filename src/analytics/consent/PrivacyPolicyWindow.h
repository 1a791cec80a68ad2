#pragma once

#include "ui/widgets/HyperLink.h"
#include "ui/widgets/SimpleToggle.h"
#include "ui/windows/Window.h"

namespace CorvexFramework::Privacy::UI {

struct PrivacyPolicyArgs {
    bool acceptedByDefault = false;
    /// The finished text, with its link markup.
    std::string messageBody;
};

/// Its result is whether the player accepted, which takes the agreement toggle being on.
class PrivacyPolicyWindow final : public Windows::WindowWithArgsAndResult<PrivacyPolicyArgs, bool> {
public:
    using Args = PrivacyPolicyArgs;

    static void Describe(TypeBuilder<PrivacyPolicyWindow>& type);

    void OnAccepClick();
    /// The template binds its decline control to this.
    void OnDenyClick();
    void OnAgreementToggleValueChanged(bool agreed);

private:
    void Init(Windows::WindowsManager& manager) override;
    void OnStartShowing(const Args& args) override;

    Ref<Button> acceptButton;
    Ref<Utils::UI::SimpleToggle> agreementToggle;
    Ref<Utils::UI::HyperLink> privacyText;
};

} // namespace CorvexFramework::Privacy::UI
