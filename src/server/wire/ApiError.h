#pragma once

#include <stdexcept>
#include <string>

namespace Vaultrix::Server {

/// One of the protocol's errors, with the HTTP status that carries it.
struct ErrorKind {
    const char* name;
    int code;
    int httpStatus = 400;
    const char* httpStatusName = "BadRequest";
};

namespace Errors {
inline constexpr ErrorKind InvalidParams{"InvalidParams", 1000};
inline constexpr ErrorKind AccountNotFound{"AccountNotFound", 1001};
inline constexpr ErrorKind AccountAlreadyLinked{"AccountAlreadyLinked", 1011};
inline constexpr ErrorKind LinkedAccountAlreadyClaimed{"LinkedAccountAlreadyClaimed", 1012};
inline constexpr ErrorKind InvalidFacebookToken{"InvalidFacebookToken", 1013};
inline constexpr ErrorKind AccountNotLinked{"AccountNotLinked", 1014};
inline constexpr ErrorKind NameNotAvailable{"NameNotAvailable", 1058};
inline constexpr ErrorKind NotAuthenticated{"NotAuthenticated", 1074, 401, "Unauthorized"};
inline constexpr ErrorKind InvalidSessionTicket{"InvalidSessionTicket", 1100, 401, "Unauthorized"};
inline constexpr ErrorKind ServiceUnavailable{"ServiceUnavailable", 1123, 503,
                                              "ServiceUnavailable"};
} // namespace Errors

/// Refuses a call: whatever it wrote is rolled back, and the client gets an error envelope.
struct ApiError : std::runtime_error {
    ApiError(ErrorKind kind, const std::string& message) : runtime_error(message), kind(kind) {}

    ErrorKind kind;
};

} // namespace Vaultrix::Server
