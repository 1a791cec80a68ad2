/*
 * Declares the call that adds the analytics types to a registry.
 */
#pragma once

#include "platform/base/reflection/TypeRegistry.h"

namespace CorvexFramework {

void RegisterAnalyticsTypes(Platform::TypeRegistry& types);

} // namespace CorvexFramework
