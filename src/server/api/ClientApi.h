#pragma once

#include "server/wire/ApiError.h"
#include "server/wire/Call.h"
#include "server/wire/Reply.h"

#include <string_view>

namespace Vaultrix::Server {

/// Answers `POST /Client/<name>` with a success envelope, or throws `ApiError`. Every call but the
/// logins needs a valid `ticket`.
Reply AnswerClientCall(Call call, std::string_view name, std::string_view ticket,
                       std::string_view body);

Reply ErrorEnvelope(const ApiError& error);

} // namespace Vaultrix::Server
