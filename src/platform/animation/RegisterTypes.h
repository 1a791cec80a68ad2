/*
 * Declares the call that makes the animation types known to a registry.
 */
#pragma once

namespace Platform {

class TypeRegistry;

void RegisterAnimationTypes(TypeRegistry& types);

} // namespace Platform
