#pragma once

#include "foundation/StatefulEvent.h"
#include "foundation/promises/MapResult.h"
#include "kernel/services/cloud/IFacebookProfile.h"
#include "platform/base/reflection/Serialization.h"

namespace CorvexFramework::Core {

enum class CloudActionResult {
    Success,
    AccountNotFound,
    ServiceUnavailable,
    UnknownError,
    Timeout,
    NewAccountCreated
};

enum class SetDisplayNameResult { Success, InvalidName, UnknownError, Timeout };

/// A described record that can be kept in the cloud and shown to the player.
class ICloudSave : public virtual Object {
public:
    static void Describe(TypeBuilder<ICloudSave>&) {}

    /// Pairs of key and value, for display.
    virtual std::vector<std::pair<std::string, std::string>> GetValuesDescription() const = 0;
    /// In Unix seconds.
    virtual std::int64_t SaveTimestamp() const = 0;
};

/// The player's account. Each login replaces it.
class ICloudProfile : public virtual Object {
public:
    static void Describe(TypeBuilder<ICloudProfile>&) {}

    virtual std::string Id() const = 0;
    virtual std::string DisplayName() const = 0;
    /// Null unless the account is linked to Facebook.
    virtual std::shared_ptr<FacebookProfile> GetFacebookProfile() = 0;
    /// Stays pending when there is no picture.
    virtual IPromise<std::shared_ptr<Texture>> Avatar() const = 0;
    virtual void UnlinkFacebookProfile() = 0;
    virtual bool LinkedToFacebook() const = 0;
    virtual void LinkFacebookProfile(std::shared_ptr<FacebookProfile> facebookProfile) = 0;
};

/// The player's backend account, and the data kept with it.
class ICloudAuthentication : public virtual IModule {
public:
    static void Describe(TypeBuilder<ICloudAuthentication>& type) { type.Base<IModule>(); }

    /// Whether a profile is held, be it only the one stored by an earlier run.
    virtual bool LoggedIn() const = 0;
    virtual IStatefulEvent<bool>& Connected() = 0;
    virtual Ref<ICloudProfile> Profile() const = 0;
    virtual IPromise<SetDisplayNameResult> SetDisplayName(const std::string& name) = 0;

    /// Succeeds at once while connected; otherwise LoginWithDeviceId.
    virtual IPromise<CloudActionResult> Login() = 0;
    /// Creates the account when there is none.
    virtual IPromise<CloudActionResult> LoginWithDeviceId() = 0;
    virtual void Logout() = 0;
    /// Takes over the player-info payload of a login made elsewhere, and settles `promise`.
    virtual void ProcessExternalLogin(const std::any& payload,
                                      Promise<CloudActionResult> promise) = 0;
    virtual void NotifyAboutDisconnect() = 0;
    /// Opens the account's page in the browser.
    virtual void OpenWebInterface() = 0;

    /// Runs `callback` once connected, logging in when need be; or else `onFailure`.
    virtual void CheckLogin(Callback<> callback, Callback<const Exception&> onFailure) = 0;

    template <class T>
    void CheckLogin(Callback<> callback, Promise<T> promiseToReject) {
        CheckLogin(std::move(callback),
                   [promiseToReject](const Exception& error) { promiseToReject.Reject(error); });
    }

    virtual IPromise<> UploadData(const std::string& key, const std::string& data) = 0;
    /// Rejects when nothing is kept under `key`.
    virtual IPromise<std::string> GetData(const std::string& key) = 0;

    /// Rejects for a class that is no ICloudSave.
    virtual IPromise<std::shared_ptr<ICloudSave>> DownloadSaveData(const Type& type) = 0;
    virtual IPromise<> UploadSaveData(const Json& record) = 0;
    /// The save on the device; without one, that in the cloud; else the default. Never rejects.
    virtual IPromise<Boxed> GetSaveData(const Type& type,
                                        std::function<Boxed()> defaultSaveData) = 0;

    template <class T>
    IPromise<std::shared_ptr<T>> DownloadSaveData() {
        return MapResult<std::shared_ptr<T>>(DownloadSaveData(TypeOf<T>()),
                                             [](const std::shared_ptr<ICloudSave>& save) {
                                                 return std::dynamic_pointer_cast<T>(save);
                                             });
    }

    template <Described T>
    IPromise<> UploadSaveData(const T& data) {
        return UploadSaveData(ToJson(data));
    }

    template <class T>
    IPromise<std::shared_ptr<T>> GetSaveData(std::function<std::shared_ptr<T>()> defaultSaveData) {
        const auto boxDefault = [defaultSaveData] {
            return Boxed{&TypeOf<T>(), defaultSaveData()};
        };
        return MapResult<std::shared_ptr<T>>(
            GetSaveData(TypeOf<T>(), boxDefault),
            [](const Boxed& save) { return std::shared_ptr<T>(save.value, &save.As<T>()); });
    }

    Event<> OnLogin;
    /// At the start of each login with the device's identifier.
    Event<> OnLoginAttempt;
    Event<> OnLogout;
    Event<> OnUserOpenedWebInterface;
    /// After a change of the display name.
    Event<Ref<ICloudProfile>> OnProfileChanged;
};

} // namespace CorvexFramework::Core
