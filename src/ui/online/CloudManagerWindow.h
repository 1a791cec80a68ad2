#pragma once

#include "ui/online/FacebookButtons.h"
#include "ui/windows/Window.h"

namespace CorvexFramework::Utils::UI {

/// Any member may be empty; what needs it then shows an error, or does nothing.
struct CloudManagerArgs {
    Ref<ICloudAuthentication> Manager;
    Ref<IFacebookCloudAuthentication> Facebook;
    /// The caller's ICloudSave class.
    const Type* CloudSaveType = nullptr;
    /// When the player has chosen to take over the downloaded save.
    Callback<const std::shared_ptr<ICloudSave>&> OnSyncCloudSave;
};

/// Lets the player log in and out, choose a name, link Facebook and fetch the save in the cloud.
/// It refreshes after its own actions only.
class CloudManagerWindow final : public Windows::WindowWithArgs<CloudManagerArgs> {
public:
    using Args = CloudManagerArgs;

    static void Describe(TypeBuilder<CloudManagerWindow>& type);

    void SetLoading(bool loading);
    void FillProfileInfo();
    /// Ends the loading, and shows the text of "#" and the result's name in a pop-up.
    void ShowError(CloudActionResult resultError);
    void ShowCloudSaveInfo(const std::shared_ptr<ICloudSave>& save);

private:
    void Init(Windows::WindowsManager& manager) override;
    void OnStartShowing(const Args& args) override;

    void OnPlayNowClick();
    void OnLoginToFacebookButtonClick();
    void OnDownloadCloudSaveClick();
    void OnLogoutClick();
    void OnConnectClick();
    void OnChangeNameClick();

    /// Begins the loading when the arguments are `complete` for a request, or else shows an error.
    bool BeginRequest(bool complete);
    void Fail(const Exception& error);
    void Rename(const std::string& name);

    const Ref<ICloudAuthentication>& Account() const { return Arguments().Manager; }
    bool LoggedIn() const { return Account() && Account()->LoggedIn(); }
    std::string DisplayName() const;

    Ref<SceneObject> loadingPanel, loginPanel, profilePanel;
    /// Hidden while the loading panel shows.
    std::vector<Ref<SceneObject>> buttonsContainers;
    Ref<Button> playNowButton, logoutButton, loginToFacebookButton, downloadCloudSaveButton,
        connectButton, changeNameButton;
    Ref<LinkFacebookButton> linkFacebookButton;
    Ref<Label> connectionStatusText, profileNameText;
    /// Optional. It stands in for the name until the player has chosen one.
    Ref<SceneObject> namePlaceholder;
    Color onlineStatusColor{0, 1, 0, 1}, offlineStatusColor{1, 0, 0, 1};
};

} // namespace CorvexFramework::Utils::UI
