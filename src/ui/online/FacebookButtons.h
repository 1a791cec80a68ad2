#pragma once

#include "kernel/services/cloud/IFacebookCloudAuthentication.h"
#include "platform/widgets/Pointer.h"
#include "ui/widgets/LocalizedText.h"

namespace CorvexFramework::Utils::UI {

/// A button that shows a Facebook profile or the lack of one, and what a click will do about it.
class FacebookButton : public Component, public virtual IPointerClickHandler {
public:
    static void Describe(TypeBuilder<FacebookButton>& type);

protected:
    using ProfilePointer = std::shared_ptr<FacebookProfile>;

    /// Each time it is enabled, once the modules are up: the state may have changed meanwhile, and
    /// no event tells of a logout or of a link made elsewhere.
    virtual void CatchUpWithModule() = 0;

    /// `profile` may be null.
    void Display(const std::string& statusKey, const ProfilePointer& profile);

private:
    void WhenEnabled() final;

    Ref<LocalizedText> statusText;
    Ref<SceneObject> statusCheckmark;
    /// Optional.
    Ref<Label> nameText;
    ProfilePointer shownProfile;
};

/// Logs in to Facebook itself, or out of it. Without a provider it does nothing.
class FacebookLoginButton final : public FacebookButton {
public:
    static void Describe(TypeBuilder<FacebookLoginButton>& type);

    void UpdateProfile(const ProfilePointer& profile) { Display("#logout", profile); }
    void SetLoggedOut() { Display("#login", nullptr); }

    void OnPointerClick(const PointerEvent& event) override;

private:
    void CatchUpWithModule() override;
    void Facebook_OnLogin(const ProfilePointer& profile) { UpdateProfile(profile); }

    Ref<IFacebookProfile> facebook;
};

/// Links the player's account to Facebook, or unlinks it. A click while it waits only ends the
/// waiting look. Without the Facebook module it switches its object off.
class LinkFacebookButton final : public FacebookButton {
public:
    static void Describe(TypeBuilder<LinkFacebookButton>& type);

    void SetLoading(bool loading);
    void SetLinked(const ProfilePointer& profile);
    void SetUnlinked();
    /// In a pop-up. A text that is no key is shown as it stands.
    void ShowError(const std::string& errorKey);

    void OnPointerClick(const PointerEvent& event) override;

private:
    void CatchUpWithModule() override;
    void CloudManager_OnLogin();
    void Fail(const Exception& error);

    Ref<SceneObject> loadingIcon, contentRoot;
    Ref<IFacebookCloudAuthentication> facebook;
};

} // namespace CorvexFramework::Utils::UI
