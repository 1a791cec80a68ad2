/*
 * Works out where a collider's box is in the world and how far it has moved. Refresh measures it
 * after a change, MoveTo carries it along with the body, and SweepAgainst looks back over that
 * path. MoveTo needs the `local` that Refresh left.
 */
#include "platform/physics/Shape.h"

#include "platform/physics/Rigidbody.h"

namespace Platform {
namespace {

/// The collider's box as `anchor` sees it, in metres. Made from local poses, which stay exact
/// however far away the anchor is.
Box RelativeBox(const BoxCollider& collider, const SceneObject& anchor) {
    Box box{collider.center, NoRotation,
            glm::abs(collider.size * collider.GetTransform().Scale()) / 2.f};
    // Each turn goes up one parent, so `anchor` must be the owner or above it.
    for (const SceneObject* each = &collider.Owner(); each != &anchor;
         each = each->Parent().Get()) {
        const Transform& transform = each->GetTransform();
        box.center *= transform.LocalScale();
        box = box.At({transform.LocalPosition(), transform.LocalRotation()});
    }
    box.center *= anchor.GetTransform().Scale();
    return box;
}

} // namespace

void Shape::Refresh(bool bodiesChanged) {
    const BoxCollider& own = *collider;
    const Source now{own.GetTransform().Version(), own.center, own.size};
    isTrigger = own.isTrigger;
    // The exchange stands first so that the new source is kept even when `bodiesChanged` is set.
    if (std::exchange(source, now) != now || bodiesChanged)
        Measure();
}

void Shape::Measure() {
    body = collider->Body();
    const SceneObject& anchor = body ? body->Owner() : collider->Owner();
    const Transform& transform = anchor.GetTransform();
    local = RelativeBox(*collider, anchor);
    box = local.At(body ? Pose{body->Position(), body->Rotation()}
                        : Pose{transform.Position(), transform.Rotation()});
    startCenter = box.center;
    bounds = box.Bounds().Grown(Box::Tolerance);
}

void Shape::MoveTo(const Pose& bodyPose) {
    box = local.At(bodyPose);
    bounds = bounds.Joined(box.Bounds().Grown(Box::Tolerance));
}

std::optional<Box::Hit> Shape::SweepAgainst(const Shape& other) const {
    // With `other` held at its end, motions of 3 and 1 the same way leave a sweep of 2.
    const Vector3 motion = Motion() - other.Motion();
    return box.Moved(-motion).Sweep(motion, other.box);
}

} // namespace Platform
