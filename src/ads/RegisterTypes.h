/*
 * Declares the call that adds the ads types to a registry.
 */
#pragma once

#include "platform/base/reflection/TypeRegistry.h"

namespace CorvexFramework {

void RegisterAdsTypes(Platform::TypeRegistry& types);

} // namespace CorvexFramework
