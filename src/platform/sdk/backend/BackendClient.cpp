/*
 * Sends typed requests to the backend as JSON over HTTP and turns each answer into a typed result
 * or an error. Send checks the session and posts the call, Read decodes the envelope, and Finish
 * updates the ticket and runs one callback. Logins fill the ticket that other calls carry. Secrets
 * are collected from requests and answers alike, so that Mask can strike them from error texts.
 */
#include "platform/sdk/backend/BackendClient.h"

#include "platform/base/Text.h"
#include "platform/device/Http.h"

namespace Platform::PlayFab {
namespace {

/// Whoever knows the value of one of these members can act as the player.
constexpr const char* SecretMembers[] = {"SessionTicket", "CustomId", "AccessToken",
                                         "AndroidDeviceId", "DeviceId"};

// GetTitleDataRequest gives "GetTitleData", the last part of the call's address.
std::string CallName(const Type& requestType) {
    const std::string& name = requestType.Name();
    return name.substr(0, name.rfind("Request"));
}

/// Throws FormatError for anything but an error envelope.
ApiError ReadError(const Json& envelope) {
    // A code without an enumerator is kept as its number, so callers must expect values outside
    // the list.
    return {static_cast<ErrorCode>(Saturate<int>(envelope["errorCode"].AsInteger())),
            envelope["error"].AsString(), FromJson<std::string>(envelope["errorMessage"])};
}

} // namespace

struct BackendClient::Call {
    // Told by the result type: any request that yields a LoginResult may go out without a session,
    // and its ticket is stored.
    bool IsLogin() const { return resultType == TypeOf<LoginResult>(); }

    const Type& resultType;
    /// As it was when the call was sent.
    std::string ticket;
    Callback<const Boxed&> onResult;
    ErrorCallback onError;
};

// With the secrets "abc" and "abcd", replacing the shorter first would turn "abcd" into "***d" and
// leave its end readable.
std::string BackendClient::Mask(std::string_view text) const {
    std::string masked(text);
    // Backwards, so that a secret is met before any other with which it begins.
    for (auto secret = secrets.rbegin(); secret != secrets.rend(); ++secret)
        masked = Text::Replace(masked, *secret, "***");
    return masked;
}

void BackendClient::Send(const Type& requestType, Json body, const Type& resultType,
                         Callback<const Boxed&> onResult, ErrorCallback onError) {
    const Call call{resultType, ticket, std::move(onResult), std::move(onError)};
    // Noted before sending, so that an error text that quotes a login identifier is already
    // masked.
    NoteSecrets(body);
    if (!call.IsLogin() && !IsClientLoggedIn())
        return call.onError({ErrorCode::NotAuthenticated, "NotAuthenticated", NotLoggedInMessage});

    HttpRequest request{.url = address + "/Client/" + CallName(requestType),
                        .headers = {{"Content-Type", "application/json"}},
                        .timeoutSeconds = timeoutSeconds};
    if (!call.IsLogin())
        request.headers.emplace_back("X-Authorization", ticket);
    else if (body["TitleId"] == "")
        body.Set("TitleId", titleId);
    request.body = body.Dump();
    // The lambda holds its own copy of `call`, as the local one is gone when the answer arrives.
    Service<Http>().Send(std::move(request), {this, [this, call](const HttpResponse& response) {
                                                  Finish(call, response);
                                              }});
}

void BackendClient::Finish(const Call& call, const HttpResponse& response) {
    const std::variant<Boxed, ApiError> outcome = Read(call, response);
    if (const Boxed* result = std::get_if<Boxed>(&outcome)) {
        // Stored before the callback, which may then send further calls at once.
        if (call.IsLogin())
            ticket = result->As<LoginResult>().SessionTicket;
        return call.onResult(*result);
    }

    const ApiError& error = std::get<ApiError>(outcome);
    // Only a refusal of the current ticket ends the session. If a call sent with ticket A is
    // refused after a new login brought B, B stays. When two calls with A are refused, the first
    // clears it, so the event is raised once.
    if (error.code == ErrorCode::InvalidSessionTicket && ticket == call.ticket) {
        ForgetAllCredentials();
        OnSessionRefused.Invoke();
    }
    call.onError({error.code, Mask(error.name), Mask(error.message)});
}

std::variant<Boxed, ApiError> BackendClient::Read(const Call& call, const HttpResponse& response) {
    try {
        const Json envelope = Json::Parse(response.body);
        // Both the HTTP status and the envelope's own code must report success. If the error
        // envelope is malformed too, ReadError throws and the catch below answers with
        // ServiceUnavailable.
        if (!response.Succeeded() || envelope["code"] != 200)
            return ReadError(envelope);

        const Json& data = envelope["data"];
        NoteSecrets(data);
        const Boxed result = call.resultType.Create();
        ReadJson(data, call.resultType, result.value.get());
        // An empty ticket counts as not logged in, so reporting success here would leave the
        // caller without a session.
        if (call.IsLogin() && result.As<LoginResult>().SessionTicket.empty())
            throw FormatError("A login without a ticket");
        return result;
    } catch (const FormatError&) {
        // Not the parser's message, which may quote a ticket.
        return ApiError{ErrorCode::ServiceUnavailable, "ServiceUnavailable",
                        response.Succeeded() ? "The answer cannot be read" : response.error};
    }
}

// Looks at the message's top-level members only. Secrets stay in the set after
// ForgetAllCredentials, so old tickets are still masked.
void BackendClient::NoteSecrets(const Json& message) {
    for (const char* member : SecretMembers) {
        if (const Json& secret = message[member]; secret.IsString() && !secret.AsString().empty())
            secrets.insert(secret.AsString());
    }
}

} // namespace Platform::PlayFab
