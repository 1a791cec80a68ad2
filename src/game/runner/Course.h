#pragma once

#include "game/common/Namespace.h"
#include "platform/scene/SceneObject.h"

/// A run goes along z, at x = 0.
namespace Vaultrix::Scripts::Course {

/// The run's direction, tilted up by that many degrees.
inline Vector3 ForwardTiltedUp(float degrees) {
    return AngleAxis(degrees, -Axis::Right) * Axis::Forward;
}

/// How far along the course it is.
inline float ZOf(const SceneObject& object) {
    return object.GetTransform().Position().z;
}

/// Moves it along the course only.
inline void MoveToZ(SceneObject& object, float z) {
    Transform& transform = object.GetTransform();
    transform.SetPosition({Vector2(transform.Position()), z});
}

} // namespace Vaultrix::Scripts::Course
