#pragma once

#include "platform/base/Json.h"

namespace Vaultrix {

/// The answer to the driver's `game`: where the run stands, at the last physics step.
Platform::Json ReportGame();

} // namespace Vaultrix
