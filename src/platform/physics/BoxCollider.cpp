/*
 * Ties a box collider to the physics service and works out the surface values of a pair. Enabling
 * adds the collider to the service and disabling takes it out again. Friction and bounciness are
 * mixed by a rule chosen from both colliders, so the result is the same whichever of the two is
 * asked.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/physics/Physics.h"

namespace Platform {
namespace {

float Combined(float one, float other, Combine way) {
    switch (way) {
        case Combine::Minimum:
            return std::min(one, other);
        case Combine::Multiply:
            return one * other;
        case Combine::Maximum:
            return std::max(one, other);
        case Combine::Average:
            break;
    }
    return (one + other) / 2;
}

} // namespace

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
    type.Base<Component>()
        .Field("center", &BoxCollider::center)
        .Field("size", &BoxCollider::size)
        .Field("isTrigger", &BoxCollider::isTrigger)
        .Field("friction", &BoxCollider::friction)
        .Field("bounciness", &BoxCollider::bounciness)
        .Field("frictionCombine", &BoxCollider::frictionCombine)
        .Field("bounceCombine", &BoxCollider::bounceCombine);
}

// A disabled body counts as none, and the search does not go on above it, so the collider becomes
// scenery.
Ref<Rigidbody> BoxCollider::Body() const {
    const Ref<Rigidbody> body = Owner().GetComponentInParent<Rigidbody>();
    return body && body->IsEnabled() ? body : nullptr;
}

float BoxCollider::FrictionWith(const BoxCollider& other) const {
    // The greater enum value wins, so the order of Combine matters. With 0.6 and 0.2, two Average
    // surfaces give 0.4, but one Maximum among them gives 0.6.
    return Combined(friction, other.friction, std::max(frictionCombine, other.frictionCombine));
}

float BoxCollider::BouncinessWith(const BoxCollider& other) const {
    return Combined(bounciness, other.bounciness, std::max(bounceCombine, other.bounceCombine));
}

void BoxCollider::WhenEnabled() {
    Service<Physics>().Add(*this);
}

void BoxCollider::WhenDisabled() {
    Service<Physics>().Remove(*this);
}

} // namespace Platform
