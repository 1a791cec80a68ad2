#pragma once

#include "foundation/promises/Promise.h"
#include "platform/scene/Engine.h"
#include "platform/sdk/backend/BackendClient.h"

/// The modules over the backend client, and what they share.
namespace CorvexFramework::Playfab {

using namespace Platform::PlayFab;

/// A call that the backend refused or never answered, as opposed to an answer that would not do.
struct BackendError : Error {
    using Error::Error;
};

/// What every login asks to be told.
inline constexpr GetPlayerCombinedInfoRequestParams infoRequestParameters{
    .GetPlayerProfile = true, .GetUserAccountInfo = true};

inline BackendClient& Client() {
    return Service<BackendClient>();
}

/// An error callback that rejects `promise` with the error's message, or with its name.
template <class T>
BackendClient::ErrorCallback Rejecting(Promise<T> promise,
                                       std::string ApiError::*text = &ApiError::message) {
    return [promise, text](const ApiError& error) { promise.Reject(BackendError(error.*text)); };
}

/// A new `type` read from JSON text; an empty box for a text that is blank or "null". Throws
/// FormatError.
Boxed ParseRecord(const Type& type, std::string_view text);

} // namespace CorvexFramework::Playfab
