// The account's data in the cloud: single values, and the save record.

#include "backend/account/PlayfabAuthManager.h"
#include "kernel/services/ISerializator.h"
#include "platform/base/Log.h"

namespace CorvexFramework::Playfab {
namespace {

using CloudSave = std::shared_ptr<ICloudSave>;

constexpr char NotLoggedIn[] = "PLAYFAB: Not logged in";

// Settles the promise in every case. Text that is empty, blank, "null" or malformed rejects it
// with something other than a BackendError, which AdoptCloudSave takes as leave to upload the
// local record.
void ResolveWithSave(const Promise<CloudSave>& save, const Type& type, const std::string& text) {
    if (text.empty())
        return save.Reject(FormatError("PLAYFAB: parse Playfab save data"));

    // Prepared before parsing because both failure paths below use it. The save text goes through
    // Mask before it reaches a log or an error.
    const std::string complaint = "PLAYFAB: Cannot parse Playfab save data: " + Client().Mask(text);
    std::shared_ptr<Object> record;
    try {
        if (const Boxed parsed = ParseRecord(type, text); parsed.value) {
            // A box cannot be cast to an interface, but an object can.
            record = type.CreateObject();
            type.Copy(AddressOf(*record), parsed.value.get(), {});
        }
    } catch (const Error& error) {
        Log::Error("{} \n {}", complaint, Client().Mask(error.what()));
        return save.Reject(error);
    }
    // Still null when the text was blank or "null", since ParseRecord then returns an empty box
    // without throwing. The cast relies on DownloadSaveData having checked that the type
    // implements ICloudSave.
    if (record)
        save.Resolve(std::dynamic_pointer_cast<ICloudSave>(record));
    else
        save.Reject(FormatError(complaint));
}

} // namespace

// Does not check the login itself; UploadSaveData does so before calling it.
IPromise<> PlayfabAuthManager::UploadData(const std::string& key, const std::string& data) {
    const auto saved = Promise<>::Create();
    const auto accept = [this, saved](const UpdateUserDataResult& result) {
        Log("data saved: " + Client().ToText(result));
        saved.Resolve();
    };
    const auto fail = [this, saved](const ApiError& error) {
        Log("data saving error: " + error.message);
        saved.Reject(BackendError(error.message));
    };
    Client().Send(UpdateUserDataRequest{.Data = {{key, data}}, .Permission = "Public"},
                  {this, accept}, {this, fail});
    return saved;
}

IPromise<std::string> PlayfabAuthManager::GetData(const std::string& key) {
    const auto value = Promise<std::string>::Create();
    const auto accept = [this, key, value](const GetUserDataResult& result) {
        // The request can succeed without the key being there. That gives a NotFoundError, while a
        // failed call gives a BackendError; AdoptCloudSave depends on the difference.
        if (result.Data.contains(key))
            return value.Resolve(result.Data.at(key).Value);
        Log("Cannot get data: " + key);
        value.Reject(NotFoundError("Cannot get data with key " + key));
    };
    const auto fail = [this, value](const ApiError& error) {
        Log("Cannot get data: " + error.message);
        value.Reject(BackendError(error.message));
    };
    Client().Send(GetUserDataRequest{.Keys = {key}}, {this, accept}, {this, fail});
    return value;
}

IPromise<std::string> PlayfabAuthManager::GetTitleData(const std::string& key) {
    const auto value = Promise<std::string>::Create();
    const auto accept = [key, value](const GetTitleDataResult& result) {
        if (result.Data.contains(key))
            value.Resolve(result.Data.at(key));
        else
            value.Reject(NotFoundError("Empty response"));
    };
    // Rejects with the error's name, where the default of Rejecting would use its message.
    Client().Send(GetTitleDataRequest{.Keys = {key}}, accept, Rejecting(value, &ApiError::name));
    return value;
}

IPromise<CloudSave> PlayfabAuthManager::DownloadSaveData(const Type& type) {
    // Checked before any request, because the downloaded object is later cast to this interface.
    if (!type.Is<ICloudSave>()) {
        return Promise<CloudSave>::Rejected(ArgumentError(fmt::format(
            "PLAYFAB: Save file of type {} should implement IPlayfabCloudSave interface!",
            type.Name())));
    }
    if (!LoggedIn())
        return Promise<CloudSave>::Rejected(Error(NotLoggedIn));

    const auto save = Promise<CloudSave>::Create();
    // The callback keeps a reference to the type, not a copy, so the type must outlive the
    // request.
    GetData(SaveDataKey)
        .Then([save, &type](const std::string& text) { ResolveWithSave(save, type, text); },
              [save](const Exception& error) { save.Reject(error); });
    return save;
}

IPromise<> PlayfabAuthManager::UploadSaveData(const Json& record) {
    if (!LoggedIn())
        return Promise<>::Rejected(Error(NotLoggedIn));
    return UploadData(SaveDataKey, record.Dump());
}

// Prefers the local record and falls back to the cloud only when there is none. On a first start
// the default is made and stored, then login is tried, and after a success the cloud save may take
// the default's place. A failed login yields the local record, so the promise is not rejected by
// these paths.
IPromise<Boxed> PlayfabAuthManager::GetSaveData(const Type& type,
                                                std::function<Boxed()> defaultSaveData) {
    const Ref<ISerializator> serializator = GetApp().Serializator();
    Boxed local = serializator->Deserialize(type);
    const bool madeDefault = !local.value;
    if (madeDefault) {
        local = defaultSaveData();
        // Stored before the login, so that a local record exists whatever the login brings.
        serializator->Serialize(local.value.get(), type, true);
    }

    const auto result = Promise<Boxed>::Create();
    // Login is awaited even when a local record was found, which delays the result but does not
    // change it.
    Login().Then(
        this,
        [this, local, madeDefault, result](CloudActionResult login) {
            if (login == CloudActionResult::Success && madeDefault)
                AdoptCloudSave(local, result);
            else
                result.Resolve(local);
        },
        [local, result](const Exception&) { result.Resolve(local); });
    return result;
}

// Used only for a freshly made default. A readable cloud save wins over it; otherwise the default
// is the result, and it is also uploaded unless the backend call itself failed.
void PlayfabAuthManager::AdoptCloudSave(const Boxed& local, const Promise<Boxed>& result) {
    DownloadSaveData(*local.type)
        .Then(
            this,
            [type = local.type, result](const CloudSave& save) {
                // The pointer shares ownership with the save object but points at the address
                // reflection works with, so the box keeps the whole object alive.
                result.Resolve({type, std::shared_ptr<void>(save, AddressOf(*save))});
            },
            [this, local, result](const Exception& error) {
                // After a call that failed there may well be a save, which the default would erase.
                if (!error.Is<BackendError>())
                    UploadSaveData(local.type->Write(local.value.get()));
                // Does not wait for the upload, whose outcome has no bearing on the result.
                result.Resolve(local);
            });
}

} // namespace CorvexFramework::Playfab
