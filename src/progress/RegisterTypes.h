#pragma once

#include "foundation/Framework.h"
#include "platform/base/reflection/TypeRegistry.h"

namespace CorvexFramework {

void RegisterProgressTypes(TypeRegistry& types);

} // namespace CorvexFramework
