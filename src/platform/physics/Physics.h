#pragma once

#include "platform/physics/Rigidbody.h"
#include "platform/physics/Shape.h"
#include "platform/physics/TriggerContacts.h"

namespace Platform {

/// The engine's bodies and colliders, reached as `Service<Physics>()`. They are always handled in
/// the order in which they were enabled, so the same run gives the same result.
class Physics final : public virtual Object {
public:
    /// Downwards, in metres a second squared.
    static constexpr float Gravity = 9.81f;

    Physics();

    /// While it is off, bodies stand still but keep their velocities, forces are dropped and no
    /// contact is reported. The step hooks go on.
    void SetSimulating(bool on) { simulating = on; }

private:
    friend class BoxCollider;
    friend class Rigidbody;

    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Add(BoxCollider& collider);
    void Remove(BoxCollider& collider);
    std::optional<SweepHit> Sweep(const Rigidbody& body, Vector3 motion);

    void ShowTruePoses();
    void Step();
    void ShowPosesBetweenSteps();
    void RefreshShapes();

    std::vector<Ref<Rigidbody>> bodies;
    std::vector<Shape> shapes;
    TriggerContacts triggers;
    bool simulating = true, bodiesChanged = false;
};

} // namespace Platform
