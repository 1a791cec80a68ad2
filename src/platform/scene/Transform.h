#pragma once

#include "platform/base/Math.h"

#include <cstdint>

namespace Platform {

class SceneObject;

/// Where a scene object is: relative to its parent ("local"), or in the world.
class Transform {
public:
    explicit Transform(SceneObject& owner) : owner(owner) {}

    Vector3 LocalPosition() const { return local.position; }
    Quaternion LocalRotation() const { return local.rotation; }
    Vector3 LocalScale() const { return local.scale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(const Quaternion& rotation);
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return InWorld().position; }
    Quaternion Rotation() const { return InWorld().rotation; }
    /// Scales multiply axis by axis; nothing is ever sheared.
    Vector3 Scale() const { return InWorld().scale; }
    void SetPosition(Vector3 position);
    void SetRotation(const Quaternion& rotation);

    Vector3 Forward() const { return Rotation() * Axis::Forward; }
    Vector3 Up() const { return Rotation() * Axis::Up; }
    Vector3 Right() const { return Rotation() * Axis::Right; }

    Vector3 ToWorld(Vector3 localPoint) const;
    Vector3 ToLocal(Vector3 worldPoint) const;
    Matrix4 LocalToWorld() const;

    /// Differs from its last reading whenever the object may have moved, by itself or with a
    /// parent.
    std::uint32_t Version() const;

private:
    friend class SceneObject;

    struct Pose {
        Vector3 position{0};
        Quaternion rotation = NoRotation;
        Vector3 scale{1};
    };

    const Transform* Parent() const;
    const Pose& InWorld() const;
    void Invalidate();

    SceneObject& owner;
    Pose local;
    mutable Pose world;
    /// When set, it is set on every descendant too.
    mutable bool stale = true;
    mutable std::uint32_t version = 0;
};

} // namespace Platform
