/*
 * Declares the function that registers the modules' classes.
 */
#pragma once

#include "platform/base/reflection/TypeRegistry.h"

namespace CorvexFramework {

void RegisterModulesTypes(Platform::TypeRegistry& types);

} // namespace CorvexFramework
