#pragma once

#include "game/audio/GameSounds.h"
#include "game/common/Events.h"
#include "game/runner/Booster.h"
#include "platform/physics/Rigidbody.h"

namespace Platform {
class Animator;
class ParticleSystem;
class TrailRenderer;
} // namespace Platform

namespace Vaultrix::Scripts {

/// The runner's body, looks and sounds. He decides nothing: the game states say what he does, from
/// within a physics step.
class ThirdPersonCharacter final : public Component, public virtual ITriggerListener {
public:
    static void Describe(TypeBuilder<ThirdPersonCharacter>& type);

    const Ref<Rigidbody>& Body() const { return m_Body; }
    float RunSpeed() const { return m_MoveSpeedMultiplier; }
    /// Above where he stands on the ground.
    float Height() const { return m_Body->Position().y - GroundLevel(); }

    bool IsGrounded() const { return m_IsGrounded; }
    bool IsFalling() const { return m_Body->Velocity().y < 0; }
    /// Falling, and low enough for a tap to be kept until he lands.
    bool IsAlmostGrounded() const { return IsFalling() && Height() <= m_TapDetectHeight; }
    bool IsFellThroughGround() const { return Height() < -0.1f; }
    bool IsStopped() const { return m_Speed_Sq < StoppedSpeed_Sq; }
    bool IsAlmostStopped() const { return m_Speed_Sq < 10; }
    /// Whether anything solid lies within half a metre below him.
    bool RaycastCollisionCheck() const { return m_Body->SweepTest(-Axis::Up, 0.5f).has_value(); }

    /// For each run: the first jump's impulse, the second's, the strongest that any level has; and
    /// a full tank.
    void Init(std::array<float, 3> jumpForce, float boostForce);
    /// Back to the start, wearing the hat that was announced last.
    void OnReset();
    /// Moves him back by `units` with no break in his motion.
    void ShiftZPosition(float units);

    /// On while he idles.
    void TurnCinematic(bool on);
    /// One step of the turn towards the course.
    void Rotate();
    /// One step of the run-up, at a constant speed.
    void Run();
    void Run_Impulse();
    /// Only the effects when `boost`, since the boost brings its own impulse.
    void Jump(Constants::JumpType jumpType, bool boost);
    void Boost_Impulse();
    /// One step of flight: pushed while `isPressed` and fuel lasts, else tumbling.
    void Boost(bool isPressed);
    void OnFall() { ++m_FallCounter; }
    /// He bounces, unless he has fallen before in this run.
    void OnLanding();
    /// Replaces his velocity.
    void OnImpact(Vector3 impulse);
    /// At a random angle above the course, in degrees.
    void OnImpact(float force, float angleMin, float angleMax);
    /// Sets him on the ground, sliding.
    void OnBrake();
    /// One step of the slide.
    void DoBrake();
    void ClearTrail();

    /// Puts on that template, if there is one, and empties the reference.
    void SetHat(Ref<SceneObject>& hat);
    /// Puts on the hat that was announced last.
    void OnChangeSkin() { SetHat(waitingHat); }
    void WearVipJetpack();

    void OnEvent(Sender sender, const Event& event);
    void Subscribe(EventHandler handler) { OnBoostStatus.Add(std::move(handler)); }

    EventHandlers OnBoostStatus;

private:
    static constexpr float StoppedSpeed_Sq = 0.0001f;

    void WhenCreated() override;
    void EachStep() override;
    void WhenTriggerEntered(BoxCollider& other) override;
    void WhenTriggerStays(BoxCollider& other) override;
    void WhenTriggerExited(BoxCollider& other) override;

    float GroundLevel() const { return m_StartPosition->GetTransform().Position().y; }
    void MeasureSpeed();
    void KeepWithinHeights();
    void Launch(Vector3 impulse);
    void Push(float force);
    void Tumble();
    void ReportFuel();
    void StopSlideParticles();
    Routine InterruptTrails();

    /// Angles are degrees above the course.
    float m_JumpAngle = 30, m_BoostAngle = 45;
    float m_BounceAngle_MIN = 45, m_BounceAngle_MAX = 70, m_BounceForce = 30;
    float m_TorqueOnFalling = 50, m_TorqueOnBounceMin = 100, m_TorqueOnBounceMax = 100;
    float m_MoveSpeedMultiplier = 10, m_RotationOnStartSpeed = 4;
    /// The share of his speed that he keeps in each step of a slide.
    float m_BreakDecay = 0.99f;
    float m_FinalSlideSpeed = 20;
    /// The stronger the jump, the higher up a tap counts.
    float m_TapDetectHeightMin = 1, m_TapDetectHeightMax = 20;

    /// Its height is that of his body on the ground.
    Ref<SceneObject> m_StartPosition;
    Ref<SceneObject> m_HeadMount, m_JetpackNormal, m_JetpackVip;
    Ref<Animator> m_Animator;
    /// Jumps have a bank for Ok, Great and Perfect; the boost, for its ignition and its loop.
    Ref<AudioCollection> m_JumpSfxCollection, m_BoostSfxCollection;
    Ref<AudioCollection> m_GroundHitSfxCollection, m_RunSfxCollection, smashSfx;
    /// Shown in a slide.
    Ref<SceneObject> m_Trail;
    Ref<TrailRenderer> m_DirtTrailRenderer;
    std::vector<Ref<ParticleSystem>> m_TrailParticles;
    std::vector<Ref<TrailRenderer>> m_Trails;
    Ref<ParticleSystem> m_Impact_VFX, m_NewBest_VFX, m_Jump_VFX, m_Boost_VFX;
    Ref<ParticleSystem> m_BreakThtough_VFX, m_Landing_VFX;

    Ref<SceneObject> waitingHat;
    std::unique_ptr<Booster> m_Booster;
    Ref<Rigidbody> m_Body;
    Vector3 m_JumpVector{0}, m_BoostVector{0};
    std::array<float, 3> m_JumpForce{};
    int m_FallCounter = 0, m_JumpCounter = 0;
    /// Over the ground.
    float m_Speed_Sq = 0;
    /// Of the present tumble; 0 while the boost pushes.
    float m_CurrentTorque = 0;
    float m_TapDetectHeight = 0;
    bool m_IsGrounded = false;
    SoundId m_BoostSfxId = 0, m_RunSfxId = 0;
};

} // namespace Vaultrix::Scripts
