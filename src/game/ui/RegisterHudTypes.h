#pragma once

#include "game/common/Namespace.h"
#include "platform/base/reflection/TypeRegistry.h"

namespace Vaultrix {

/// The HUD with its widgets and windows. RegisterGameTypes includes them.
void RegisterHudTypes(TypeRegistry& types);

} // namespace Vaultrix
