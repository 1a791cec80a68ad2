/*
 * Declares the call that makes the physics components known to a registry.
 */
#pragma once

namespace Platform {

class TypeRegistry;

void RegisterPhysicsTypes(TypeRegistry& types);

} // namespace Platform
