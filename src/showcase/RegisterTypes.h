#pragma once

#include "platform/base/reflection/TypeRegistry.h"

namespace Vaultrix {

/// The classes that only the assets of examples/showcase name.
void RegisterShowcaseTypes(Platform::TypeRegistry& types);

} // namespace Vaultrix
