/*
 * Shows the consent text and lets the accept button work only while the agreement toggle is on.
 * Init attaches the handlers, OnStartShowing fills in the arguments, and either click resolves the
 * window's result and hides it.
 */
#include "analytics/consent/PrivacyPolicyWindow.h"

#include "platform/widgets/controls/Button.h"

namespace CorvexFramework::Privacy::UI {

void PrivacyPolicyWindow::Describe(TypeBuilder<PrivacyPolicyWindow>& type) {
    type.Base<Window>()
        .Field("acceptButton", &PrivacyPolicyWindow::acceptButton)
        .Field("agreementToggle", &PrivacyPolicyWindow::agreementToggle)
        .Field("privacyText", &PrivacyPolicyWindow::privacyText)
        .Method("OnDenyClick", &PrivacyPolicyWindow::OnDenyClick);
}

void PrivacyPolicyWindow::Init(Windows::WindowsManager& manager) {
    Window::Init(manager);
    // Attached here and not in OnStartShowing, where a further showing would attach them again.
    acceptButton->onClick.Add(this, &PrivacyPolicyWindow::OnAccepClick);
    agreementToggle->OnValueChanged().Add(this,
                                          &PrivacyPolicyWindow::OnAgreementToggleValueChanged);
}

void PrivacyPolicyWindow::OnStartShowing(const Args& args) {
    privacyText->Text()->SetText(args.messageBody);
    agreementToggle->SetValue(args.acceptedByDefault);
    // Set directly, so the button's first state does not depend on whether setting the toggle
    // raises its change event.
    acceptButton->SetInteractable(args.acceptedByDefault);
}

void PrivacyPolicyWindow::OnAgreementToggleValueChanged(bool agreed) {
    acceptButton->SetInteractable(agreed);
}

void PrivacyPolicyWindow::OnAccepClick() {
    Resolve(true);
    Hide();
}

void PrivacyPolicyWindow::OnDenyClick() {
    Resolve(false);
    Hide();
}

} // namespace CorvexFramework::Privacy::UI
