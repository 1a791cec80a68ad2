#pragma once

#include "platform/scene/Component.h"

namespace Platform {

/// An area in the world's x-y plane that can be asked for by a point. It stops nothing.
class Collider2D : public Component {
public:
    static void Describe(TypeBuilder<Collider2D>& type);

    /// Writes the running colliders that hold `point` into `results`, in the order in which they
    /// were enabled and as many as fit, and returns that part of it.
    static std::span<Ref<Collider2D>> OverlapPoint(Vector2 point,
                                                   std::span<Ref<Collider2D>> results);

    bool Contains(Vector2 point) const;

    /// Of its middle, in the object's own space.
    Vector2 offset{0};

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    /// `point` is measured from the middle, in the object's own space.
    virtual bool ContainsLocal(Vector2 point) const = 0;
};

class BoxCollider2D final : public Collider2D {
public:
    static void Describe(TypeBuilder<BoxCollider2D>& type);

    Vector2 size{1};

private:
    bool ContainsLocal(Vector2 point) const override;
};

class CircleCollider2D final : public Collider2D {
public:
    static void Describe(TypeBuilder<CircleCollider2D>& type);

    float radius = 0.5f;

private:
    bool ContainsLocal(Vector2 point) const override;
};

} // namespace Platform
