#pragma once

#include "backend/account/PlayfabConfig.h"
#include "backend/account/PlayfabProfile.h"
#include "kernel/module/Module.h"

namespace CorvexFramework::Core {
class IAdsManager;
class ICloudScriptManager;
} // namespace CorvexFramework::Core

namespace CorvexFramework::Playfab {

/// Gives each installation an account, under an identifier of the device. It initialises once the
/// player has consented and the first login has ended, however it ended; a refusal quits the
/// application. Until consent, every login ends with UnknownError and sends nothing.
class PlayfabAuthManager final : public Module, public ICloudAuthentication {
public:
    static constexpr const char* SaveDataKey = "save_data";

    static void Describe(TypeBuilder<PlayfabAuthManager>& type);

    using ICloudAuthentication::CheckLogin;
    using ICloudAuthentication::DownloadSaveData;
    using ICloudAuthentication::GetSaveData;
    using ICloudAuthentication::UploadSaveData;

    bool LoggedIn() const override { return profile != nullptr; }
    IStatefulEvent<bool>& Connected() override { return connected; }
    Ref<ICloudProfile> Profile() const override { return profile.get(); }
    IPromise<SetDisplayNameResult> SetDisplayName(const std::string& name) override;

    IPromise<CloudActionResult> Login() override;
    IPromise<CloudActionResult> LoginWithDeviceId() override;
    void Logout() override;
    /// `payload` holds a GetPlayerCombinedInfoResultPayload, or an optional one.
    void ProcessExternalLogin(const std::any& payload, Promise<CloudActionResult> promise) override;
    void NotifyAboutDisconnect() override { connected.SetValue(false); }
    void OpenWebInterface() override;
    void CheckLogin(Callback<> callback, Callback<const Exception&> onFailure) override;

    IPromise<> UploadData(const std::string& key, const std::string& data) override;
    IPromise<std::string> GetData(const std::string& key) override;
    IPromise<std::shared_ptr<ICloudSave>> DownloadSaveData(const Type& type) override;
    IPromise<> UploadSaveData(const Json& record) override;
    IPromise<Boxed> GetSaveData(const Type& type, std::function<Boxed()> defaultSaveData) override;

    IPromise<std::string> GetTitleData(const std::string& key);
    /// Lets another identifier log in to this account too.
    IPromise<> LinkNewCustomId(const std::string& newId);
    IPromise<PlayerProfileModel> GetProfile(const std::string& playFabId);

private:
    struct AdReportResponse;
    struct ReportReferrerResponse;

    IPromise<> GetInitPromise() override;
    void RestoreProfile();
    IPromise<bool> AskForConsent() const;

    IPromise<std::string> GetAdvertisingId();
    std::string GetDeviceId() const;
    IPromise<CloudActionResult> LoginWithCustomId(const std::string& id, bool createAccount);
    void HandleLoginError(const ApiError& error, const Promise<CloudActionResult>& login);
    void ProcessPlayerInfo(const std::optional<PlayfabProfile::Payload>& payload,
                           const Promise<CloudActionResult>& login);

    void AdoptCloudSave(const Boxed& local, const Promise<Boxed>& result);

    void StartAdReports();
    void ReportInterstitialAd();
    void ReportRewardedAd(const std::string& placement);
    void ReportAd(const std::string& function, const Json::Members& details);
    void ReportInstallReferrer();

    /// At the timer's next tick, with the module's prefix and without secrets.
    void Log(const std::string& message) const;

    Ref<PlayfabConfig> config;
    StatefulEvent<bool> connected;
    std::shared_ptr<PlayfabProfile> profile;
    std::string loggedInCustomId;
    Ref<IAdsManager> ads;
    Ref<ICloudScriptManager> cloudScript;
    bool consented = false;
};

} // namespace CorvexFramework::Playfab
