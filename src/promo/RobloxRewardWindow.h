#pragma once

#include "kernel/services/marketing/IRobloxPromoManager.h"
#include "ui/widgets/SimpleToggle.h"
#include "ui/windows/Window.h"

namespace Platform {
class InputField;
} // namespace Platform

namespace CorvexFramework::Roblox::UI {

/// Takes the player's nickname, has it checked and registered, and then spends the reward. Any
/// failure leads back to the form with nothing spent.
class RobloxRewardWindow : public Windows::WindowWithArgs<Ref<IRobloxPromoManager>> {
public:
    static void Describe(TypeBuilder<RobloxRewardWindow>& type);

private:
    void Init(Windows::WindowsManager& windows) override;
    void OnStartShowing() override;
    void OnStartShowing(const Ref<IRobloxPromoManager>& promo) override { manager = promo; }
    void EachFrame() override;

    void OnOkayClick();
    void OnLinkClick() { manager->OpenGroupLink(); }
    void OnAgreementToggleChanged(bool agreed);
    void HandleGroupCheck(bool inGroup);
    void HandleRegistration(bool accepted);

    void SetLoading(bool loading);
    void SetSuccessfull();
    void ShowPopup(const std::string& messageKey);
    void ShowUserNotFound() { ShowPopup("user_not_found"); }
    void ShowGenericError();

    Ref<InputField> enterNicknameField;
    Ref<Button> okayButton, linkButton;
    Ref<Utils::UI::SimpleToggle> agreementToggle;
    Ref<SceneObject> successPanel, mainPanel, loadingIcon;

    Ref<IRobloxPromoManager> manager;
    bool isLoading = false;
    /// The task of the nickname being sent, whichever task's window is open when the answer comes.
    TaskType sentTask = TaskType::ReachLevel;
};

} // namespace CorvexFramework::Roblox::UI
