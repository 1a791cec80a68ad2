/*
 * Draws a Facebook profile, or its absence, through one shared display routine, and lets two kinds
 * of button decide where the profile comes from and what a click does. Each enabling leads, once
 * the app is initialized, to a catch-up step that finds the module, subscribes to its login event
 * and redraws from its present state. Clicks then start requests whose outcomes return to the same
 * display routine.
 */
#include "ui/online/FacebookButtons.h"

#include "kernel/App.h"
#include "ui/dialogs/PopUpWindow.h"

namespace CorvexFramework::Utils::UI {

void FacebookButton::Describe(TypeBuilder<FacebookButton>& type) {
    type.Base<Component>()
        .Field("statusText", &FacebookButton::statusText)
        .Field("statusCheckmark", &FacebookButton::statusCheckmark)
        .Field("nameText", &FacebookButton::nameText);
}

void FacebookButton::WhenEnabled() {
    App::InitPromise().Done(this, &FacebookButton::CatchUpWithModule);
}

void FacebookButton::Display(const std::string& statusKey, const ProfilePointer& profile) {
    // Recorded before the name is requested, because the callback below compares against it.
    shownProfile = profile;
    statusCheckmark->SetActive(profile != nullptr);
    statusText->SetKey(statusKey);
    if (!nameText)
        return;
    // The dots stand until the name arrives, and stay if the profile has no name to wait for.
    nameText->SetText(profile ? "..." : "");
    if (!profile || !profile->Name)
        return;
    profile->Name.Done(this, [this, named = std::weak_ptr(profile)](const std::string& name) {
        // The name may arrive after another profile, or none, is on show, and is then dropped. The
        // null check matters: after a logout both the shown profile and an expired weak pointer
        // are null and would compare equal.
        if (shownProfile && shownProfile == named.lock())
            nameText->SetText(name);
    });
}

void FacebookLoginButton::Describe(TypeBuilder<FacebookLoginButton>& type) {
    type.Base<FacebookButton>();
}

void FacebookLoginButton::CatchUpWithModule() {
    // The handle doubles as the mark of having subscribed, so enabling the button again doesn't
    // add the handler twice. If no module was found, the next enabling looks again.
    if (!facebook) {
        facebook = App::Core()->GetModule<IFacebookProfile>();
        if (!facebook)
            return;
        facebook->OnLogin.Add(this, &FacebookLoginButton::Facebook_OnLogin);
    }
    if (const ProfilePointer profile = facebook->Profile())
        UpdateProfile(profile);
    else
        SetLoggedOut();
}

void FacebookLoginButton::OnPointerClick(const PointerEvent&) {
    if (!facebook)
        return;
    if (facebook->Profile()) {
        facebook->Logout();
        return SetLoggedOut();
    }
    facebook->Login().Done(this, [this](const FacebookAuthResult& result) {
        if (result.Success)
            UpdateProfile(result.Profile);
        else
            SetLoggedOut();
    });
}

void LinkFacebookButton::Describe(TypeBuilder<LinkFacebookButton>& type) {
    type.Base<FacebookButton>()
        .Field("loadingIcon", &LinkFacebookButton::loadingIcon)
        .Field("contentRoot", &LinkFacebookButton::contentRoot);
}

void LinkFacebookButton::CatchUpWithModule() {
    if (!facebook) {
        facebook = App::Core()->GetModule<IFacebookCloudAuthentication>();
        if (!facebook)
            return Owner().SetActive(false);
        facebook->OnLogin.Add(this, &LinkFacebookButton::CloudManager_OnLogin);
    }
    CloudManager_OnLogin();
}

void LinkFacebookButton::CloudManager_OnLogin() {
    // Reads the state from the module rather than from the event, which lets the catch-up step
    // call this too.
    if (facebook->IsLinked())
        SetLinked(facebook->Profile());
    else
        SetUnlinked();
}

void LinkFacebookButton::SetLoading(bool loading) {
    loadingIcon->SetActive(loading);
    contentRoot->SetActive(!loading);
}

void LinkFacebookButton::SetLinked(const ProfilePointer& profile) {
    SetLoading(false);
    Display("#unlink_account", profile);
}

void LinkFacebookButton::SetUnlinked() {
    SetLoading(false);
    Display("#link_account", nullptr);
}

void LinkFacebookButton::ShowError(const std::string& errorKey) {
    if (const Ref<IWindowsManager> windows = App::Core()->WindowsManager())
        windows->Show<PopUpWindow, std::string>(errorKey);
}

void LinkFacebookButton::OnPointerClick(const PointerEvent&) {
    // Only the look is reset here. The request runs on, and its outcome still redraws the button
    // when it comes.
    if (loadingIcon->IsActiveSelf())
        return SetLoading(false);
    if (!facebook)
        return;
    SetLoading(true);
    using Self = LinkFacebookButton;
    if (facebook->IsLinked())
        facebook->UnlinkAccount().Then(this, &Self::SetUnlinked, &Self::Fail);
    else
        facebook->LinkAccount().Then(this, &Self::SetLinked, &Self::Fail);
}

void LinkFacebookButton::Fail(const Exception& error) {
    SetLoading(false);
    ShowError(error.Message());
    Log::Exception(error);
}

} // namespace CorvexFramework::Utils::UI
