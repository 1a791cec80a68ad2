#pragma once

#include "platform/base/Object.h"

namespace Vaultrix {

// The game is written in the platform's vocabulary. Its own Event hides the platform's.
using namespace Platform;

} // namespace Vaultrix
