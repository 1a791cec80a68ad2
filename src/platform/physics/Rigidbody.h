#pragma once

#include "platform/physics/BoxCollider.h"

namespace Platform {

enum class ForceMode {
    /// Acts through the next step.
    Force,
    /// The same, whatever the mass.
    Acceleration,
    /// Counts at once.
    Impulse,
    /// The same, whatever the mass.
    VelocityChange
};

/// A set of the world's axes.
enum class Axes { None, X, Y, XY, Z, XZ, YZ, XYZ };

struct SweepHit {
    Ref<BoxCollider> collider;
    float distance;
    Vector3 normal;
};

/// Moves its object by the laws of motion, with the box colliders at and below it as its shape.
///
/// The body has the true pose. The transform has it too during physics steps, but for the rest of
/// the frame shows a pose between the last two steps. Writing to the transform puts the body there.
class Rigidbody final : public Component {
public:
    /// In radians a second.
    static constexpr float MaxSpin = 7;

    static void Describe(TypeBuilder<Rigidbody>& type);
    void OnAfterLoad() const;

    Vector3 Position() const;
    Quaternion Rotation() const;
    /// These jump: nothing is hit on the way, and the way is not shown.
    void SetPosition(Vector3 position);
    void SetRotation(const Quaternion& rotation);
    /// These are shown as a smooth move over the step.
    void MovePosition(Vector3 position);
    void MoveRotation(const Quaternion& rotation);
    /// Jumps by `offset` with no break in the motion, true or shown: for moving the world's origin.
    void Shift(Vector3 offset);

    Vector3 Velocity() const { return velocity; }
    void SetVelocity(Vector3 newVelocity);
    /// In radians a second.
    Vector3 AngularVelocity() const { return spin; }
    void SetAngularVelocity(Vector3 newSpin);

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

    /// Stops motion along, and turning about, these axes, and frees the others.
    void Freeze(Axes position, Axes rotation);

    /// The first solid collider that this body's solid ones would meet on a straight move.
    std::optional<SweepHit> SweepTest(Vector3 direction, float maxDistance) const;

    float mass = 1;
    /// The share of its speed, and of its spin, that it loses in a second.
    float drag = 0, angularDrag = 0.05f;
    bool useGravity = true;
    /// Moved only by its pose: it ignores velocity and forces, and nothing pushes it.
    bool isKinematic = false;
    /// A light prop. It sleeps where it is until another body hits it, and then flies off without
    /// slowing that body.
    bool isDebris = false;
    /// Off, the transform always has the true pose.
    bool interpolate = true;

private:
    friend class ContactSolver;
    friend class Physics;
    friend class Simulation;

    void WhenEnabled() override;
    void WhenDisabled() override;

    bool IsAsleep() const { return isDebris && stepsAwake == 0; }
    bool IsMoving() const { return !isKinematic && !IsAsleep(); }
    /// Too fast to fall asleep.
    bool IsLively() const;
    void Wake();
    /// 1 along each free axis and 0 along each frozen one.
    Vector3 FreeToMove() const;
    Vector3 FreeToTurn() const;
    Vector3 CenterOfMass() const { return pose.position + pose.rotation * bulk.Center(); }
    /// About its own axes, for a mass of 1.
    Vector3 Inertia() const;

    /// The parts of a step, in order.
    void AdoptTransform();
    void Accelerate();
    void Advance();
    void EndStep();

    void Show(Pose newShown);
    void ShowBetweenSteps(float fraction);

    Axes frozenPosition = Axes::None, frozenRotation = Axes::None;
    Vector3 velocity{0}, spin{0};
    /// Gathered for the next step.
    Vector3 acceleration{0}, spinAcceleration{0};

    Pose pose;
    /// At the ends of the last two steps.
    Pose earlier, latest;
    /// What the transform was left with; any other value there is someone's move.
    Pose shown;
    /// Around its solid colliders, in its own space. The mass is spread evenly through this.
    Extent bulk{Vector3(-0.5f), Vector3(0.5f)};
    /// For debris: the steps left until it sleeps.
    int stepsAwake = 0;
};

} // namespace Platform
