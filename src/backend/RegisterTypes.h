/*
 * Declares the call that adds the backend types to a registry.
 */
#pragma once

#include "platform/base/reflection/TypeRegistry.h"

namespace CorvexFramework {

void RegisterBackendTypes(Platform::TypeRegistry& types);

} // namespace CorvexFramework
