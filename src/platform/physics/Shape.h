#pragma once

#include "platform/physics/BoxCollider.h"

namespace Platform {

/// What the simulation keeps of one collider.
class Shape {
public:
    explicit Shape(BoxCollider& collider) : collider(&collider) {}

    /// Catches up with the collider and its body, as a step begins. It costs little when neither
    /// has changed, unless `bodiesChanged` says that it may belong to another body now.
    void Refresh(bool bodiesChanged);
    /// Follows the body within a step.
    void MoveTo(const Pose& bodyPose);

    bool IsSolid() const { return !isTrigger; }
    /// Since the step began.
    Vector3 Motion() const { return box.center - startCenter; }
    /// Where, in this step, it first touched `other`.
    std::optional<Box::Hit> SweepAgainst(const Shape& other) const;

    Ref<BoxCollider> collider;
    /// Empty for scenery.
    Ref<Rigidbody> body;
    /// Relative to the body's pose.
    Box local;
    Box box;
    /// Around all that it has passed through since the step began.
    Extent bounds;

private:
    /// What the boxes were made from.
    struct Source {
        std::uint32_t transformVersion;
        Vector3 center, size;

        bool operator==(const Source&) const = default;
    };

    void Measure();

    std::optional<Source> source;
    Vector3 startCenter{0};
    bool isTrigger = false;
};

} // namespace Platform
