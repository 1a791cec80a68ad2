#pragma once

#include "platform/physics/Box.h"
#include "platform/scene/Component.h"

namespace Platform {

class BoxCollider;
class Rigidbody;

/// For a component that wants to know of trigger contacts: those of the colliders on its object
/// and, beside a Rigidbody, of all that body's colliders. A contact needs a trigger on one side and
/// a body on either. The calls come at the end of a physics step, all the exits first.
class ITriggerListener : public virtual Object {
public:
    /// Also for a collider that was passed right through within the step.
    virtual void WhenTriggerEntered(BoxCollider& /*other*/) {}
    /// In each later step of the contact.
    virtual void WhenTriggerStays(BoxCollider& /*other*/) {}
    /// Not for a collider that has been destroyed.
    virtual void WhenTriggerExited(BoxCollider& /*other*/) {}
};

/// How two surfaces' values make one. Where they disagree, the later of these holds.
enum class Combine { Average, Minimum, Multiply, Maximum };

/// A box that is part of the nearest Rigidbody at or above its object, or else of the scenery.
/// Changes to its fields and its transform count from the next physics step.
class BoxCollider final : public Component {
public:
    static void Describe(TypeBuilder<BoxCollider>& type);

    /// Empty for scenery.
    Ref<Rigidbody> Body() const;

    float FrictionWith(const BoxCollider& other) const;
    float BouncinessWith(const BoxCollider& other) const;

    /// In the object's own space.
    Vector3 center{0}, size{1};
    /// A trigger stops nothing; it only reports contacts.
    bool isTrigger = false;
    float friction = 0.6f;
    /// The share of its speed that a body keeps when it bounces.
    float bounciness = 0;
    Combine frictionCombine = Combine::Average, bounceCombine = Combine::Average;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

} // namespace Platform
