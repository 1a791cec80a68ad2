/*
 * Registers the concrete physics components; the abstract Collider2D is left out, as it cannot be
 * made.
 */
#include "platform/physics/RegisterTypes.h"

#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody.h"

namespace Platform {

void RegisterPhysicsTypes(TypeRegistry& types) {
    types.Add<BoxCollider, BoxCollider2D, CircleCollider2D, Rigidbody>();
}

} // namespace Platform
