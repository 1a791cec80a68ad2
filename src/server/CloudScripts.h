#pragma once

#include "server/Call.h"
#include "server/Fields.h"

namespace Vaultrix::Server {

/// Runs the function that the request names. A missing function or a bad argument is reported
/// inside the answer, as `Error`, and changes nothing.
Json ExecuteCloudScript(const Call& call, const Fields& request);

} // namespace Vaultrix::Server
