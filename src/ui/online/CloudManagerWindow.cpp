#include "ui/online/CloudManagerWindow.h"

#include "platform/scene/SetAllActive.h"
#include "platform/widgets/controls/Button.h"
#include "ui/dialogs/EnterTextWindow.h"
#include "ui/dialogs/PopUpWindow.h"
#include "ui/online/SyncCloudSaveWindowPopUp.h"

namespace CorvexFramework::Utils::UI {

void CloudManagerWindow::Describe(TypeBuilder<CloudManagerWindow>& type) {
    type.Base<Window>()
        .Field("loadingPanel", &CloudManagerWindow::loadingPanel)
        .Field("loginPanel", &CloudManagerWindow::loginPanel)
        .Field("profilePanel", &CloudManagerWindow::profilePanel)
        .Field("buttonsContainers", &CloudManagerWindow::buttonsContainers)
        .Field("playNowButton", &CloudManagerWindow::playNowButton)
        .Field("logoutButton", &CloudManagerWindow::logoutButton)
        .Field("loginToFacebookButton", &CloudManagerWindow::loginToFacebookButton)
        .Field("downloadCloudSaveButton", &CloudManagerWindow::downloadCloudSaveButton)
        .Field("connectButton", &CloudManagerWindow::connectButton)
        .Field("changeNameButton", &CloudManagerWindow::changeNameButton)
        .Field("linkFacebookButton", &CloudManagerWindow::linkFacebookButton)
        .Field("connectionStatusText", &CloudManagerWindow::connectionStatusText)
        .Field("profileNameText", &CloudManagerWindow::profileNameText)
        .Field("namePlaceholder", &CloudManagerWindow::namePlaceholder)
        .Field("onlineStatusColor", &CloudManagerWindow::onlineStatusColor)
        .Field("offlineStatusColor", &CloudManagerWindow::offlineStatusColor);
}

void CloudManagerWindow::Init(Windows::WindowsManager& manager) {
    Window::Init(manager);
    playNowButton->onClick.Add(this, &CloudManagerWindow::OnPlayNowClick);
    loginToFacebookButton->onClick.Add(this, &CloudManagerWindow::OnLoginToFacebookButtonClick);
    downloadCloudSaveButton->onClick.Add(this, &CloudManagerWindow::OnDownloadCloudSaveClick);
    logoutButton->onClick.Add(this, &CloudManagerWindow::OnLogoutClick);
    connectButton->onClick.Add(this, &CloudManagerWindow::OnConnectClick);
    changeNameButton->onClick.Add(this, &CloudManagerWindow::OnChangeNameClick);
    SetLoading(false);
}

void CloudManagerWindow::OnStartShowing(const Args&) {
    SetLoading(false);
    profilePanel->SetActive(LoggedIn());
    loginPanel->SetActive(!LoggedIn());
    if (LoggedIn())
        FillProfileInfo();
}

void CloudManagerWindow::SetLoading(bool loading) {
    loadingPanel->SetActive(loading);
    SetAllActive(buttonsContainers, !loading);
}

void CloudManagerWindow::FillProfileInfo() {
    const bool loggedIn = LoggedIn();
    profileNameText->SetText(DisplayName());
    if (namePlaceholder)
        namePlaceholder->SetActive(DisplayName().empty());
    connectionStatusText->SetText(Localize(loggedIn ? "#online" : "#offline"));
    connectionStatusText->SetColor(loggedIn ? onlineStatusColor : offlineStatusColor);
    connectButton->Owner().SetActive(!loggedIn);
    linkFacebookButton->Owner().SetActive(loggedIn);
    downloadCloudSaveButton->Owner().SetActive(loggedIn);
}

std::string CloudManagerWindow::DisplayName() const {
    return LoggedIn() ? Account()->Profile()->DisplayName() : "";
}

void CloudManagerWindow::ShowError(CloudActionResult resultError) {
    SetLoading(false);
    Manager().Show<PopUpWindow, std::string>("#" + EnumName(resultError));
}

void CloudManagerWindow::Fail(const Exception&) {
    ShowError(CloudActionResult::UnknownError);
}

bool CloudManagerWindow::BeginRequest(bool complete) {
    if (complete)
        SetLoading(true);
    else
        ShowError(CloudActionResult::UnknownError);
    return complete;
}

void CloudManagerWindow::OnPlayNowClick() {
    if (BeginRequest(static_cast<bool>(Account())))
        Account()->LoginWithDeviceId().Always(this, [this](CloudActionResult) { Hide(); });
}

void CloudManagerWindow::OnLoginToFacebookButtonClick() {
    if (!BeginRequest(static_cast<bool>(Arguments().Facebook)))
        return;
    const auto finish = [this](CloudActionResult result) {
        if (result == CloudActionResult::Success)
            Hide();
        else
            ShowError(result);
    };
    Arguments().Facebook->Login().Then(this, finish, &CloudManagerWindow::Fail);
}

void CloudManagerWindow::OnConnectClick() {
    if (!BeginRequest(static_cast<bool>(Account())))
        return;
    connectButton->Owner().SetActive(false);
    const auto finish = [this](CloudActionResult result) {
        SetLoading(false);
        if (result != CloudActionResult::Success)
            ShowError(result);
    };
    Account()
        ->Login()
        .Then(this, finish, &CloudManagerWindow::Fail)
        .Always(this, &CloudManagerWindow::FillProfileInfo);
}

void CloudManagerWindow::OnLogoutClick() {
    if (Account())
        Account()->Logout();
    OnStartShowing(Arguments());
}

void CloudManagerWindow::OnChangeNameClick() {
    if (!Account() || !Account()->Connected().Value())
        return;
    Manager()
        .Show<EnterTextWindow, EnterTextArgs, std::string>({.titleKey = "#enter_name",
                                                            .characherLimit = 12,
                                                            .minCharsAmount = 3,
                                                            .originalText = DisplayName()})
        .Done(this, &CloudManagerWindow::Rename);
}

void CloudManagerWindow::Rename(const std::string& name) {
    SetLoading(true);
    Account()->SetDisplayName(name).Always(
        this, [this](SetDisplayNameResult) { OnStartShowing(Arguments()); });
}

void CloudManagerWindow::OnDownloadCloudSaveClick() {
    if (!BeginRequest(Account() && Arguments().CloudSaveType))
        return;
    const auto show = [this](const std::shared_ptr<ICloudSave>& save) {
        ShowCloudSaveInfo(save);
        SetLoading(false);
    };
    Account()
        ->DownloadSaveData(*Arguments().CloudSaveType)
        .Then(this, show, &CloudManagerWindow::Fail);
}

void CloudManagerWindow::ShowCloudSaveInfo(const std::shared_ptr<ICloudSave>& save) {
    Manager().Show<SyncCloudSaveWindowPopUp, std::shared_ptr<ICloudSave>, bool>(save).Done(
        this, [this, save](bool takeOver) {
            if (takeOver)
                Arguments().OnSyncCloudSave(save);
        });
}

} // namespace CorvexFramework::Utils::UI
