/*
 * Carries a nickname through two requests, a group check and then a registration. An accepted
 * registration spends the reward and swaps the form for the success panel. A loading state spans
 * both requests, hiding the okay button and showing the icon, and a negative answer to either one
 * brings the button back with a message.
 */
#include "promo/RobloxRewardWindow.h"

#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/InputField.h"
#include "ui/dialogs/DialogWindow.h"
#include "ui/dialogs/PopUpWindow.h"
#include "ui/widgets/Rotator.h"

namespace CorvexFramework::Roblox::UI {

using namespace Utils::UI;

void RobloxRewardWindow::Describe(TypeBuilder<RobloxRewardWindow>& type) {
    type.Base<Window>()
        .Field("enterNicknameField", &RobloxRewardWindow::enterNicknameField)
        .Field("okayButton", &RobloxRewardWindow::okayButton)
        .Field("linkButton", &RobloxRewardWindow::linkButton)
        .Field("agreementToggle", &RobloxRewardWindow::agreementToggle)
        .Field("successPanel", &RobloxRewardWindow::successPanel)
        .Field("mainPanel", &RobloxRewardWindow::mainPanel)
        .Field("loadingIcon", &RobloxRewardWindow::loadingIcon);
}

void RobloxRewardWindow::Init(Windows::WindowsManager& windows) {
    Window::Init(windows);
    okayButton->onClick.Add(this, &RobloxRewardWindow::OnOkayClick);
    linkButton->onClick.Add(this, &RobloxRewardWindow::OnLinkClick);
    agreementToggle->OnValueChanged().Add(this, &RobloxRewardWindow::OnAgreementToggleChanged);
}

void RobloxRewardWindow::OnStartShowing() {
    WindowWithArgs::OnStartShowing();
    // Requests outlast a closing, and sending again meanwhile would register one reward twice.
    SetLoading(isLoading);
    // An earlier success left these two swapped, so each showing puts the form back.
    mainPanel->SetActive(true);
    successPanel->SetActive(false);
}

void RobloxRewardWindow::EachFrame() {
    if (loadingIcon)
        Rotator::Turn(loadingIcon->GetTransform(), 360);
}

void RobloxRewardWindow::OnOkayClick() {
    // An empty nickname ends here, before anything is sent or the button is hidden.
    if (enterNicknameField->GetText().empty())
        return ShowPopup("#enter_nickname");
    SetLoading(true);
    // Read before the first request leaves, because `CurrentTask` may already give another task
    // when `HandleRegistration` spends the reward.
    sentTask = manager->CurrentTask();
    manager->CheckUserInGroup(enterNicknameField->GetText())
        .Then(this, &RobloxRewardWindow::HandleGroupCheck,
              [this](const Exception&) { ShowGenericError(); });
}

void RobloxRewardWindow::OnAgreementToggleChanged(bool agreed) {
    okayButton->SetInteractable(agreed);
}

void RobloxRewardWindow::HandleGroupCheck(bool inGroup) {
    if (inGroup) {
        // Loading stays on between the two requests, so the button cannot come back and start a
        // second chain.
        manager->RegisterUser(enterNicknameField->GetText())
            .Done(this, &RobloxRewardWindow::HandleRegistration);
    } else {
        SetLoading(false);
        ShowUserNotFound();
    }
}

void RobloxRewardWindow::HandleRegistration(bool accepted) {
    if (accepted) {
        manager->ReceiveReward(sentTask);
        SetSuccessfull();
    } else {
        ShowGenericError();
    }
    // After a refusal `ShowGenericError` has already done this, and repeating it changes nothing.
    SetLoading(false);
}

void RobloxRewardWindow::SetLoading(bool loading) {
    isLoading = loading;
    // Hides the button's whole object and leaves `SetInteractable` to the agreement toggle, so the
    // end of loading cannot enable a button whose agreement is off.
    okayButton->Owner().SetActive(!loading);
    loadingIcon->SetActive(loading);
}

void RobloxRewardWindow::SetSuccessfull() {
    successPanel->SetActive(true);
    mainPanel->SetActive(false);
}

void RobloxRewardWindow::ShowPopup(const std::string& messageKey) {
    Manager().Show<PopUpWindow, std::string>(messageKey);
}

void RobloxRewardWindow::ShowGenericError() {
    // The form is usable again before the dialog opens, whatever the player then answers.
    SetLoading(false);
    const Ref<DialogWindow> dialog = Manager().Show<DialogWindow>().As<DialogWindow>();
    dialog->ShowDialog("generic_roblox_error", "contact_us", "#cancel")
        .Done(this, [this](bool yes) {
            if (yes)
                manager->OpenContactUsMailClient(enterNicknameField->GetText());
        });
}

} // namespace CorvexFramework::Roblox::UI
