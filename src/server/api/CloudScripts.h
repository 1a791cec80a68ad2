#pragma once

#include "server/wire/Call.h"
#include "server/wire/Fields.h"

namespace Vaultrix::Server {

/// Runs the function that the request names. A missing function or a bad argument is reported
/// inside the answer, as `Error`, and changes nothing.
Json ExecuteCloudScript(const Call& call, const Fields& request);

} // namespace Vaultrix::Server
