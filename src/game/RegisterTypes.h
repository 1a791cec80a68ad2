#pragma once

#include "game/common/Namespace.h"
#include "platform/base/reflection/TypeRegistry.h"

namespace Vaultrix {

/// The game's classes, and those of everything that it stands on.
void RegisterGameTypes(TypeRegistry& types);

} // namespace Vaultrix
