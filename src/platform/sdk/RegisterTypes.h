/*
 * Declares the one call that registers widget and SDK types.
 */
#pragma once

#include "platform/base/reflection/TypeRegistry.h"

namespace Platform {

void RegisterSdkTypes(TypeRegistry& types);

} // namespace Platform
