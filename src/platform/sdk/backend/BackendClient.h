#pragma once

#include "platform/base/Event.h"
#include "platform/base/reflection/Serialization.h"
#include "platform/sdk/backend/Requests.h"

#include <set>

namespace Platform {
struct HttpResponse;
} // namespace Platform

namespace Platform::PlayFab {

/// The codes that callers tell apart; the service has many more.
enum class ErrorCode {
    InvalidParams = 1000,
    AccountNotFound = 1001,
    AccountAlreadyLinked = 1011,
    LinkedAccountAlreadyClaimed = 1012,
    InvalidFacebookToken = 1013,
    AccountNotLinked = 1014,
    NameNotAvailable = 1058,
    NotAuthenticated = 1074,
    InvalidSessionTicket = 1100,
    /// Also no connection, a time-out, and an answer that cannot be read.
    ServiceUnavailable = 1123,
    AccountDeleted = 1322
};

/// A failed call. Its texts hold no secret.
struct ApiError {
    ErrorCode code;
    /// Of the code: "AccountNotFound".
    std::string name;
    std::string message;
};

/// Speaks the protocol of docs/backend.md, and holds the session. Reach it as
/// `Service<BackendClient>()`:
///
///     client.Send(GetTitleDataRequest{.Keys = {"News"}}, {this, &Shop::Show},
///                 {this, &Shop::Fail});
class BackendClient : public virtual Object {
public:
    static constexpr const char* NotLoggedInMessage = "Must be logged in to call this method";

    using ErrorCallback = Callback<const ApiError&>;

    /// What comes before "/Client/".
    std::string address = "{backend}";
    std::string titleId;
    /// Of real time, for each call.
    double timeoutSeconds = 10;

    /// The backend no longer knows the ticket, so only a new login helps. Raised before the
    /// refused call's own error.
    Event<> OnSessionRefused;

    /// Exactly one of the callbacks runs, in a later frame. But without a session only a login is
    /// sent: any other call fails at once with NotAuthenticated.
    template <class Request, class Result = typename Request::Result>
    void Send(const Request& request, std::type_identity_t<Callback<const Result&>> onResult,
              ErrorCallback onError) {
        Send(
            TypeOf<Request>(), ToJson(request), TypeOf<Result>(),
            [onResult](const Boxed& result) { onResult(result.As<Result>()); }, std::move(onError));
    }

    /// From a login until the backend refuses its ticket, or it is forgotten.
    bool IsClientLoggedIn() const { return !ticket.empty(); }
    void ForgetAllCredentials() { ticket.clear(); }

    /// `text` with "***" for each ticket, token and login identifier that has passed through here.
    std::string Mask(std::string_view text) const;

    /// A result as JSON that is fit for the log.
    template <class Result>
    std::string ToText(const Result& result) const {
        return Mask(ToJson(result).Dump());
    }

private:
    struct Call;

    void Send(const Type& requestType, Json body, const Type& resultType,
              Callback<const Boxed&> onResult, ErrorCallback onError);
    void Finish(const Call& call, const HttpResponse& response);
    std::variant<Boxed, ApiError> Read(const Call& call, const HttpResponse& response);
    void NoteSecrets(const Json& message);

    std::string ticket;
    std::set<std::string> secrets;
};

} // namespace Platform::PlayFab
