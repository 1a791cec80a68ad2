#pragma once

#include "foundation/Framework.h"

namespace Platform {
class TypeRegistry;
} // namespace Platform

namespace CorvexFramework {

void RegisterUiTypes(TypeRegistry& types);

} // namespace CorvexFramework
