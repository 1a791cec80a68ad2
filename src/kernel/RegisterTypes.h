#pragma once

#include "foundation/Framework.h"
#include "platform/base/reflection/TypeRegistry.h"

namespace CorvexFramework {

/// Also adds every service interface, since module links name them.
void RegisterKernelTypes(TypeRegistry& types);

} // namespace CorvexFramework
