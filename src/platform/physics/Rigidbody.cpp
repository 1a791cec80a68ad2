/*
 * Keeps a body's true pose apart from the one its transform shows, and carries its motion through
 * a step. Setters and forces change velocities or collect accelerations, Accelerate applies these,
 * Advance moves the pose, and EndStep clears them and records the pose. Between steps the
 * transform shows a blend of the last two recorded poses. A transform that differs from what was
 * last shown was changed from outside and is adopted, so methods that write the transform adopt
 * first.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/Physics.h"

namespace Platform {
namespace {

constexpr float StepTime = Clock::FixedDeltaTime;

/// Debris sleeps after this many steps of moving and turning slower than this.
constexpr int StepsUntilSleep = 25;
constexpr float SleepSpeed = 0.2f;

// Gives 1 for a free axis and 0 for a frozen one, to be multiplied into a vector: with X and Z
// frozen it is (0, 1, 0).
Vector3 AllBut(Axes axes) {
    const auto isFree = [axes](Axes axis) {
        return (static_cast<int>(axes) & static_cast<int>(axis)) == 0;
    };
    return {isFree(Axes::X), isFree(Axes::Y), isFree(Axes::Z)};
}

bool DependsOnMass(ForceMode mode) {
    return mode == ForceMode::Force || mode == ForceMode::Impulse;
}

bool CountsAtOnce(ForceMode mode) {
    return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
}

Vector3 Capped(Vector3 spin) {
    // Below the limit the factor is exactly 1, and the divisor is never 0 even for a body at rest;
    // a spin of twice the limit is halved.
    return spin * (Rigidbody::MaxSpin / std::max(glm::length(spin), Rigidbody::MaxSpin));
}

} // namespace

void Rigidbody::Describe(TypeBuilder<Rigidbody>& type) {
    type.Base<Component>()
        .Field("mass", &Rigidbody::mass)
        .Field("drag", &Rigidbody::drag)
        .Field("angularDrag", &Rigidbody::angularDrag)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("isDebris", &Rigidbody::isDebris)
        .Field("interpolate", &Rigidbody::interpolate)
        .Field("frozenPosition", &Rigidbody::frozenPosition)
        .Field("frozenRotation", &Rigidbody::frozenRotation);
}

void Rigidbody::OnAfterLoad() const {
    // Forces and torques are divided by the mass.
    if (mass <= 0)
        throw FormatError("A body's mass must be above 0");
}

Vector3 Rigidbody::Position() const {
    const Vector3 written = GetTransform().Position();
    // While the transform still holds what was last shown, which may be a blend, the true pose is
    // the answer; otherwise someone has moved the object, and their value counts.
    return written == shown.position ? pose.position : written;
}

Quaternion Rigidbody::Rotation() const {
    const Quaternion written = GetTransform().Rotation();
    return written == shown.rotation ? pose.rotation : written;
}

void Rigidbody::SetPosition(Vector3 position) {
    MovePosition(position);
    // Both recorded poses jump as well, so the body does not glide to its new place as it does
    // after MovePosition.
    earlier.position = latest.position = position;
}

void Rigidbody::SetRotation(const Quaternion& rotation) {
    MoveRotation(rotation);
    // Takes the pose's rotation rather than the argument, because MoveRotation has normalised it.
    earlier.rotation = latest.rotation = pose.rotation;
}

void Rigidbody::MovePosition(Vector3 position) {
    AdoptTransform();
    pose.position = position;
    Show({pose.position, shown.rotation});
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    AdoptTransform();
    pose.rotation = glm::normalize(rotation);
    Show({shown.position, pose.rotation});
}

void Rigidbody::Shift(Vector3 offset) {
    AdoptTransform();
    // Moving all three poses alike leaves the blend between steps undisturbed.
    for (Pose* each : {&pose, &earlier, &latest})
        each->position += offset;
    Show({shown.position + offset, shown.rotation});
}

void Rigidbody::SetVelocity(Vector3 newVelocity) {
    velocity = newVelocity * FreeToMove();
    Wake();
}

void Rigidbody::SetAngularVelocity(Vector3 newSpin) {
    spin = Capped(newSpin * FreeToTurn());
    Wake();
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    const Vector3 change = DependsOnMass(mode) ? force / mass : force;
    if (CountsAtOnce(mode))
        SetVelocity(velocity + change);
    else
        acceleration += change;
    Wake();
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    Vector3 change = torque;
    if (DependsOnMass(mode))
        change = Rotation() * (glm::conjugate(Rotation()) * torque / (Inertia() * mass));
    if (CountsAtOnce(mode))
        SetAngularVelocity(spin + change);
    else
        spinAcceleration += change;
    Wake();
}

void Rigidbody::Freeze(Axes position, Axes rotation) {
    frozenPosition = position;
    frozenRotation = rotation;
    // Drops what speed there was along axes that have just been frozen.
    velocity *= FreeToMove();
    spin *= FreeToTurn();
}

std::optional<SweepHit> Rigidbody::SweepTest(Vector3 direction, float maxDistance) const {
    return Service<Physics>().Sweep(*this, Normalized(direction) * maxDistance);
}

void Rigidbody::WhenEnabled() {
    AdoptTransform();
    // Without this, a body enabled again would be blended from poses recorded before it was
    // disabled.
    earlier = latest = pose;
    Service<Physics>().Add(*this);
}

void Rigidbody::WhenDisabled() {
    Service<Physics>().Remove(*this);
}

void Rigidbody::Wake() {
    stepsAwake = StepsUntilSleep;
}

Vector3 Rigidbody::FreeToMove() const {
    return AllBut(isKinematic ? Axes::XYZ : frozenPosition);
}

Vector3 Rigidbody::FreeToTurn() const {
    return AllBut(isKinematic ? Axes::XYZ : frozenRotation);
}

Vector3 Rigidbody::Inertia() const {
    // The formula is that of a solid box: a size of (1, 2, 3) gives (13, 10, 5) / 12. The floor of
    // 0.01 keeps a flat bulk from giving a zero divisor.
    const Vector3 size = glm::max(bulk.Size(), 0.01f), squares = size * size;
    return Vector3(squares.y + squares.z, squares.x + squares.z, squares.x + squares.y) / 12.f;
}

void Rigidbody::AdoptTransform() {
    const Pose written{GetTransform().Position(), GetTransform().Rotation()};
    // Position and rotation are judged separately, so writing one does not disturb the blending of
    // the other.
    if (written.position != shown.position)
        earlier.position = latest.position = pose.position = written.position;
    if (written.rotation != shown.rotation)
        earlier.rotation = latest.rotation = pose.rotation = written.rotation;
    shown = written;
}

void Rigidbody::Accelerate() {
    const Vector3 gravity = Axis::Up * (useGravity ? -Physics::Gravity : 0);
    velocity += (acceleration + gravity) * StepTime;
    // Clamping makes a very strong drag stop the body instead of reversing it.
    velocity *= Clamp01(1 - drag * StepTime) * FreeToMove();
    spin += spinAcceleration * StepTime;
    spin = Capped(spin * Clamp01(1 - angularDrag * StepTime) * FreeToTurn());
}

void Rigidbody::Advance() {
    // The contacts may have raised the spin since Accelerate capped it.
    spin = Capped(spin);
    Vector3 motion = velocity * StepTime;
    // A spin near 0 has no usable axis to divide out.
    if (const float speed = glm::length(spin); speed > 1e-6f) {
        // It turns about its centre of mass, which swings its origin round.
        motion += pose.rotation * bulk.Center();
        pose.rotation =
            glm::normalize(glm::angleAxis(speed * StepTime, spin / speed) * pose.rotation);
        // The difference between the old and new offsets keeps the centre of mass in place: if it
        // lies 1 along x from the origin, half a turn about y moves the origin by 2 along x.
        motion -= pose.rotation * bulk.Center();
    }
    pose.position += motion * FreeToMove();

    // One lively step restarts the count, so debris must be slow for 25 steps in a row. Other
    // bodies never count down.
    if (IsLively())
        Wake();
    else if (isDebris && --stepsAwake == 0)
        velocity = spin = Vector3(0);
}

bool Rigidbody::IsLively() const {
    return glm::length(velocity) > SleepSpeed || glm::length(spin) > SleepSpeed;
}

void Rigidbody::EndStep() {
    acceleration = spinAcceleration = Vector3(0);
    // The previous latest pose becomes the earlier one, which gives the blend its two ends.
    earlier = std::exchange(latest, pose);
    Show(pose);
}

void Rigidbody::Show(Pose newShown) {
    if (newShown == shown)
        return;
    Transform& transform = GetTransform();
    transform.SetPosition(newShown.position);
    transform.SetRotation(newShown.rotation);
    // Read back instead of copied, because the transform may return slightly rounded values, and
    // the exact comparison in AdoptTransform would take those for an outside change.
    shown = {transform.Position(), transform.Rotation()};
}

void Rigidbody::ShowBetweenSteps(float fraction) {
    AdoptTransform();
    // A fraction of 0 shows the earlier pose and 1 the latest, so the picture trails the
    // simulation by up to a step.
    if (interpolate && earlier != latest) {
        Show({Lerp(earlier.position, latest.position, fraction),
              Slerp(earlier.rotation, latest.rotation, fraction)});
    }
}

} // namespace Platform
