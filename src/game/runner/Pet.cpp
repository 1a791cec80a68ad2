/*
 * Moves the pet through two outings in a run. OnStart counts down to a chase that brakes near the
 * stop line and then hides the object; Ram brings it back behind the runner, where it closes in,
 * stops and waits for its trigger to touch him. EachStep drives the moving states, while
 * ArmTrigger and WhenTriggerEntered settle the hit. Both outings share the speed, the run sound
 * and Run, which does the steering.
 */
#include "game/runner/Pet.h"

#include "game/runner/Course.h"
#include "platform/animation/Animator.h"
#include "platform/scene/World.h"

namespace Vaultrix::Scripts {

namespace {

/// Before the stop line.
constexpr float BrakingDistance = 7;
/// Behind the runner.
constexpr float RamStartDistance = 9;
constexpr float RamAccelerationFactor = 5;
/// The part of the ram animation in which it cannot hit yet.
constexpr float WindUpSeconds = 1.5f;

} // namespace

void Pet::Describe(TypeBuilder<Pet>& type) {
    type.Base<Component>()
        .Field("m_StopLine", &Pet::m_StopLine)
        .Field("m_Animator", &Pet::m_Animator)
        .Field("m_ImpulceToPass", &Pet::m_ImpulceToPass)
        .Field("m_MaxMoveSpeed", &Pet::m_MaxMoveSpeed)
        .Field("m_LaunchAngle", &Pet::m_LaunchAngle)
        .Field("m_Accel", &Pet::m_Accel)
        .Field("m_SlerpSpeed", &Pet::m_SlerpSpeed)
        .Field("m_DistToCharacter", &Pet::m_DistToCharacter)
        .Field("m_RunSfx", &Pet::m_RunSfx)
        .Field("m_RumSfx", &Pet::m_RumSfx);
}

void Pet::WhenCreated() {
    m_Body = GetComponent<Rigidbody>();
    m_CharacterBody = GetWorld().FindWithTag(Constants::PLAYER)->GetComponent<Rigidbody>();
    m_LaunchVector = Course::ForwardTiltedUp(m_LaunchAngle);
    // Saved before OnReset, which puts the body back here.
    m_StartPosition = m_Body->Position();
    m_StartRotation = m_Body->Rotation();
    m_StopZPosition = Course::ZOf(*m_StopLine) - BrakingDistance;
    OnReset();
}

void Pet::OnReset() {
    m_CurrentState = States::Idle;
    m_CurrSped = 0;
    isReady = true;
    m_StartTimer = m_StartDelay;
    m_Timer = m_Delay;
    m_Body->SetVelocity(Vector3(0));
    m_Body->SetPosition(m_StartPosition);
    m_Body->SetRotation(m_StartRotation);
    ActivateCinematic(true);
    // Still playing after a ram that missed.
    GameSounds::Stop(m_RunSfxId);
}

void Pet::EachStep() {
    const float z = m_Body->Position().z;
    switch (m_CurrentState) {
        case States::StartCountdown:
            if ((m_StartTimer -= StepTime) <= 0)
                StartRunning(States::Run);
            break;
        case States::Run:
            if (z >= m_StopZPosition)
                m_CurrentState = States::Stop;
            else
                Run(1);
            break;
        case States::Stop:
            Brake();
            break;
        case States::RunToRam:
            // With the defaults, Ram places it 9 behind, which is already within 10, so it rams on
            // the next step unless the runner has pulled away by more than 1.
            if (z >= m_CharacterBody->Position().z - m_DistToCharacter)
                OnRam();
            else
                Run(RamAccelerationFactor);
            break;
        case States::Idle:
        case States::Ramming:
            break;
    }
}

void Pet::StartRunning(States state) {
    m_CurrentState = state;
    ActivateCinematic(false);
    StartRunAnim();
    // After a very short run the ram comes while the chase can still be heard.
    GameSounds::Stop(m_RunSfxId);
    m_RunSfxId = GameSounds::Loop(m_RunSfx, m_Body->Position());
}

void Pet::Run(float dir) {
    // It turns to face down the course while moving, so its path bends until it is straight.
    if (std::abs(m_Body->Rotation().y) > 0.01f)
        m_Body->MoveRotation(Slerp(m_Body->Rotation(), NoRotation, StepTime * m_SlerpSpeed));
    // From rest, 8 a second reaches the top speed of 11 in about 1.4 seconds, and five times that
    // in about 0.3. The floor of 0 keeps braking from turning into running backwards.
    m_CurrSped = std::clamp(m_CurrSped + StepTime * m_Accel * dir, 0.f, m_MaxMoveSpeed);
    m_Body->SetVelocity(m_Body->Rotation() * Axis::Forward * m_CurrSped);
}

void Pet::Brake() {
    Run(-1);
    // Braking from 11 takes about 1.4 of the 2 seconds; it stands still for the rest before it
    // vanishes.
    if ((m_Timer -= StepTime) > 0)
        return;
    Owner().SetActive(false);
    GameSounds::Stop(m_RunSfxId);
    m_CurrentState = States::Idle;
}

void Pet::Ram() {
    Owner().SetActive(true);
    const float z = m_CharacterBody->Position().z - RamStartDistance;
    m_Body->SetPosition({0, m_Body->Position().y, z});
    m_Body->SetRotation(NoRotation);
    isReady = false;
    // Stays off until ArmTrigger has waited out the wind-up, so a touch on the way in does
    // nothing.
    m_bColliderActive = false;
    StartRunning(States::RunToRam);
}

void Pet::OnRam() {
    m_CurrentState = States::Ramming;
    m_Body->SetVelocity(Vector3(0));
    StartRumAnim();
    StartRoutine(ArmTrigger());
}

Routine Pet::ArmTrigger() {
    co_await Seconds(WindUpSeconds);
    m_bColliderActive = true;
}

void Pet::WhenTriggerEntered(BoxCollider& other) {
    const auto runner = other.GetComponent<ThirdPersonCharacter>();
    // A hit needs the ram, the armed trigger and the runner together. Going back to Idle below
    // lets one ram hit once.
    if (m_CurrentState != States::Ramming || !m_bColliderActive || !runner)
        return;
    runner->OnImpact(m_LaunchVector * m_ImpulceToPass);

    m_Body->SetVelocity(Vector3(0));
    ActivateCinematic(true);
    m_bColliderActive = false;
    m_CurrentState = States::Idle;
    GameSounds::Stop(m_RunSfxId);
    GameSounds::Play(m_RumSfx, m_Body->Position());
}

void Pet::ActivateCinematic(bool activate) {
    if (m_Animator)
        m_Animator->SetBool("IsCinematic", activate);
}

void Pet::StartRunAnim() {
    if (m_Animator)
        m_Animator->SetTrigger("Run");
}

void Pet::StartRumAnim() {
    if (m_Animator)
        m_Animator->SetTrigger("Rum");
}

} // namespace Vaultrix::Scripts
