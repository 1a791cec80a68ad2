#pragma once

#include "game/runner/ThirdPersonCharacter.h"

namespace Vaultrix::Scripts {

/// The pet's, in the order of a run.
enum class States { Idle, StartCountdown, Run, Stop, RunToRam, Ramming };

/// The ram that chases the runner to the start line, and comes back at the end of his slide to butt
/// him into a second flight. Its ram animation carries its trigger into him.
class Pet final : public Component, public virtual ITriggerListener {
public:
    static void Describe(TypeBuilder<Pet>& type);

    States CurrentState() const { return m_CurrentState; }
    /// It has not yet rammed in this run.
    bool IsReady() const { return isReady; }

    void OnReset();
    /// Begins, or goes on with, the countdown to its chase.
    void OnStart() { m_CurrentState = States::StartCountdown; }
    /// Appears behind the runner and goes for him.
    void Ram();

    /// These do nothing without an animator.
    void ActivateCinematic(bool activate);
    void StartRunAnim();
    void StartRumAnim();

private:
    /// Seconds: before it runs, and from its braking until it vanishes.
    static constexpr float m_StartDelay = 2.7f, m_Delay = 2;

    void WhenCreated() override;
    void EachStep() override;
    void WhenTriggerEntered(BoxCollider& other) override;

    void StartRunning(States state);
    /// One step, with `dir` times its acceleration.
    void Run(float dir);
    void Brake();
    void OnRam();
    Routine ArmTrigger();

    Ref<SceneObject> m_StopLine;
    Ref<Animator> m_Animator;
    float m_ImpulceToPass = 0;
    float m_MaxMoveSpeed = 11, m_LaunchAngle = 30, m_Accel = 8, m_SlerpSpeed = 2;
    /// The ram begins this far behind the runner.
    float m_DistToCharacter = 10;
    Ref<AudioCollection> m_RunSfx, m_RumSfx;

    Ref<Rigidbody> m_Body, m_CharacterBody;
    Vector3 m_StartPosition{0}, m_LaunchVector{0};
    Quaternion m_StartRotation = NoRotation;
    States m_CurrentState = States::Idle;
    float m_CurrSped = 0, m_Timer = 0, m_StartTimer = 0, m_StopZPosition = 0;
    bool m_bColliderActive = false, isReady = false;
    SoundId m_RunSfxId = 0;
};

} // namespace Vaultrix::Scripts
