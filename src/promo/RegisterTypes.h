#pragma once

#include "platform/base/reflection/TypeRegistry.h"

namespace CorvexFramework {

void RegisterPromoTypes(Platform::TypeRegistry& types);

} // namespace CorvexFramework
