/*
 * Carries out what the runner does, while the callers decide when. Run, Jump, Boost and the
 * landing and braking calls act on his body and start the matching animation, effects and sounds.
 * EachStep separately measures his speed, keeps his height in bounds and feeds the animator, and
 * the trigger callbacks maintain the grounded flag. Init must come before a jump or boost, since
 * it supplies the forces and the booster; OnReset puts him back at the start but leaves both as
 * they were.
 */
#include "game/runner/ThirdPersonCharacter.h"

#include "game/common/Utils.h"
#include "game/runner/Course.h"
#include "platform/animation/Animator.h"
#include "platform/graphics/effects/ParticleSystem.h"
#include "platform/graphics/effects/TrailRenderer.h"

namespace Vaultrix::Scripts {

using Constants::JumpType;

namespace {

namespace Parameter {
const AnimatorId OnGround = "OnGround", Speed = "Speed", IsCinematic = "IsCinematic",
                 Boost = "Boost", JumpPressed = "JumpPressed", Landed = "Landed";
}

/// How fast he turns to face his flight while the boost pushes.
constexpr float BoostTurnSpeed = 10;
constexpr int IgnitionBank = 0, BoostLoopBank = 1;

int BankOf(JumpType grade) {
    return grade == JumpType::Perfect ? 2 : grade == JumpType::Great ? 1 : 0;
}

// Whatever is not an obstacle or a pet counts, so a new kind of trigger is ground unless it is
// excluded here.
bool IsGround(const BoxCollider& collider) {
    const std::string& tag = collider.Owner().Tag();
    return tag != Constants::OBSTACLE && tag != Constants::PET;
}

void Flip(const std::vector<Ref<TrailRenderer>>& trails) {
    for (const Ref<TrailRenderer>& trail : trails)
        trail->SetEmitting(!trail->IsEmitting());
}

} // namespace

void ThirdPersonCharacter::Describe(TypeBuilder<ThirdPersonCharacter>& type) {
    using Self = ThirdPersonCharacter;
    type.Base<Component>()
        .Field("m_JumpAngle", &Self::m_JumpAngle)
        .Field("m_BoostAngle", &Self::m_BoostAngle)
        .Field("m_BounceAngle_MIN", &Self::m_BounceAngle_MIN)
        .Field("m_BounceAngle_MAX", &Self::m_BounceAngle_MAX)
        .Field("m_BounceForce", &Self::m_BounceForce)
        .Field("m_TorqueOnFalling", &Self::m_TorqueOnFalling)
        .Field("m_TorqueOnBounceMin", &Self::m_TorqueOnBounceMin)
        .Field("m_TorqueOnBounceMax", &Self::m_TorqueOnBounceMax)
        .Field("m_MoveSpeedMultiplier", &Self::m_MoveSpeedMultiplier)
        .Field("m_RotationOnStartSpeed", &Self::m_RotationOnStartSpeed)
        .Field("m_BreakDecay", &Self::m_BreakDecay)
        .Field("m_FinalSlideSpeed", &Self::m_FinalSlideSpeed)
        .Field("m_TapDetectHeightMin", &Self::m_TapDetectHeightMin)
        .Field("m_TapDetectHeightMax", &Self::m_TapDetectHeightMax)
        .Field("m_StartPosition", &Self::m_StartPosition)
        .Field("m_HeadMount", &Self::m_HeadMount)
        .Field("m_Animator", &Self::m_Animator)
        .Field("m_JetpackNormal", &Self::m_JetpackNormal)
        .Field("m_JetpackVip", &Self::m_JetpackVip)
        .Field("m_JumpSfxCollection", &Self::m_JumpSfxCollection)
        .Field("m_BoostSfxCollection", &Self::m_BoostSfxCollection)
        .Field("m_GroundHitSfxCollection", &Self::m_GroundHitSfxCollection)
        .Field("m_RunSfxCollection", &Self::m_RunSfxCollection)
        .Field("smashSfx", &Self::smashSfx)
        .Field("m_Trail", &Self::m_Trail)
        .Field("m_DirtTrailRenderer", &Self::m_DirtTrailRenderer)
        .Field("m_TrailParticles", &Self::m_TrailParticles)
        .Field("m_Trails", &Self::m_Trails)
        .Field("m_Impact_VFX", &Self::m_Impact_VFX)
        .Field("m_NewBest_VFX", &Self::m_NewBest_VFX)
        .Field("m_Jump_VFX", &Self::m_Jump_VFX)
        .Field("m_Boost_VFX", &Self::m_Boost_VFX)
        .Field("m_BreakThtough_VFX", &Self::m_BreakThtough_VFX)
        .Field("m_Landing_VFX", &Self::m_Landing_VFX);
}

void ThirdPersonCharacter::WhenCreated() {
    m_Body = GetComponent<Rigidbody>();
    GetComponent<BoxCollider>()->bounciness = 0;
    m_JumpVector = Course::ForwardTiltedUp(m_JumpAngle);
    m_BoostVector = Course::ForwardTiltedUp(m_BoostAngle);
}

void ThirdPersonCharacter::EachStep() {
    MeasureSpeed();
    KeepWithinHeights();
    m_Animator->SetBool(Parameter::OnGround, m_IsGrounded);
    m_Animator->SetFloat(Parameter::Speed, m_Speed_Sq);
}

// Height is ignored, so a straight drop counts as standing still. After a speed of 6 the stored 36
// fades to 10.8, 3.24 and 0.97 over three still steps.
void ThirdPersonCharacter::MeasureSpeed() {
    const Vector3 velocity = m_Body->Velocity();
    const float speed_Sq = velocity.x * velocity.x + velocity.z * velocity.z;
    // Fading, so that one still step does not count as having stopped.
    m_Speed_Sq = speed_Sq < StoppedSpeed_Sq ? m_Speed_Sq * 0.3f : speed_Sq;
}

void ThirdPersonCharacter::KeepWithinHeights() {
    const float cap = Constants::Tuning().MAX_FLIGHT_HIGHT;
    const Vector3 position = m_Body->Position();
    if (cap > 0 && position.y > cap) {
        // At a height and cap of 100 this is 398 / 100, about 4, and it grows with height. It
        // opposes vertical motion both ways, so it slows the fall as well as the climb.
        const float damping = std::pow(position.y, 1.3f) / cap;
        m_Body->AddForce({0, -damping * m_Body->Velocity().y, 0}, ForceMode::Acceleration);
    } else if (IsFellThroughGround()) {
        // Side and height return to the start's values, but z stays, so the distance run is kept.
        m_Body->SetPosition({Vector2(m_StartPosition->GetTransform().Position()), position.z});
    }
}

void ThirdPersonCharacter::WhenTriggerEntered(BoxCollider& other) {
    if (other.Owner().Tag() == Constants::OBSTACLE) {
        m_BreakThtough_VFX->Play();
        m_Impact_VFX->Play();
        GameSounds::Play(smashSfx, m_Body->Position());
    }
    WhenTriggerStays(other);
}

void ThirdPersonCharacter::WhenTriggerStays(BoxCollider& other) {
    if (IsGround(other))
        m_IsGrounded = true;
}

void ThirdPersonCharacter::WhenTriggerExited(BoxCollider& other) {
    // One flag serves all ground colliders. If he leaves one while touching another,
    // WhenTriggerStays sets it again.
    if (IsGround(other))
        m_IsGrounded = false;
}

void ThirdPersonCharacter::Init(std::array<float, 3> jumpForce, float boostForce) {
    m_JumpForce = jumpForce;
    // The booster has no refill, so a new one is what fills the tank.
    m_Booster = std::make_unique<Booster_Sqr>(boostForce);
}

void ThirdPersonCharacter::OnReset() {
    m_IsGrounded = true;
    m_CurrentTorque = 0;
    m_FallCounter = m_JumpCounter = 0;
    m_BoostSfxId = m_RunSfxId = 0;
    m_Body->SetRotation(m_StartPosition->GetTransform().Rotation());
    m_Body->SetPosition(m_StartPosition->GetTransform().Position());
    m_Animator->SetBool(Parameter::Landed, false);
    ClearTrail();
    for (const Ref<TrailRenderer>& trail : m_Trails)
        trail->Clear();
    SetHat(waitingHat);
}

void ThirdPersonCharacter::ShiftZPosition(float units) {
    StartRoutine(InterruptTrails());
    // One offset for the body, trails and effects keeps them in place relative to one another; it
    // also brings him back to x = 0.
    const Vector3 offset(-m_Body->Position().x, 0, -units);
    m_Body->Shift(offset);
    for (const Ref<TrailRenderer>& trail : m_Trails)
        trail->Shift(offset);
    for (const auto& effect :
         {m_Impact_VFX, m_NewBest_VFX, m_Jump_VFX, m_Boost_VFX, m_BreakThtough_VFX, m_Landing_VFX})
        effect->Shift(offset);
    for (const Ref<ParticleSystem>& effect : m_TrailParticles)
        effect->Shift(offset);
}

Routine ThirdPersonCharacter::InterruptTrails() {
    // The same trails both times, or one that is shown or hidden meanwhile would stay off for good.
    std::vector<Ref<TrailRenderer>> shown = m_Trails;
    std::erase_if(shown, [](const auto& trail) { return !trail->Owner().IsActive(); });
    Flip(shown);
    co_await Seconds(0.1f);
    Flip(shown);
}

void ThirdPersonCharacter::TurnCinematic(bool on) {
    m_Animator->SetBool(Parameter::IsCinematic, on);
}

void ThirdPersonCharacter::Rotate() {
    const Quaternion turned =
        Slerp(m_Body->Rotation(), NoRotation, StepTime * m_RotationOnStartSpeed);
    // Slerp covers a fraction of what is left and would only creep up on the end, so he snaps to
    // it. For a pure turn about y, 0.1 is about 11.5 degrees.
    m_Body->MoveRotation(std::abs(turned.y) < 0.1f ? NoRotation : turned);
}

void ThirdPersonCharacter::Run() {
    m_Body->SetVelocity(Axis::Forward * m_MoveSpeedMultiplier);
    // Called repeatedly, this starts the sound once; if nothing could play, the id stays 0 and the
    // next call tries again.
    if (m_RunSfxId == 0)
        m_RunSfxId = GameSounds::Play(m_RunSfxCollection, m_Body->Position());
}

void ThirdPersonCharacter::Run_Impulse() {
    Launch(Axis::Forward * m_MoveSpeedMultiplier);
}

void ThirdPersonCharacter::Launch(Vector3 impulse) {
    // Clearing the old velocity makes the result depend on the impulse alone, not on how fast he
    // was going.
    m_Body->SetVelocity(Vector3(0));
    m_Body->AddForce(impulse, ForceMode::Impulse);
}

// With `boost` set nothing launches him here; the grade still chooses the sound and the effect.
void ThirdPersonCharacter::Jump(JumpType jumpType, bool boost) {
    if (!boost) {
        const float force = m_JumpForce[m_JumpCounter];
        // Alternates 0, 1, 0, so the first two forces take turns. The third serves as the top of
        // the scale below: with 400 there, a force of 300 puts the tap height three quarters of
        // the way from minimum to maximum.
        m_JumpCounter = 1 - m_JumpCounter;
        Launch(m_JumpVector * force);
        m_Animator->SetTrigger(Parameter::JumpPressed);
        m_TapDetectHeight = Lerp(m_TapDetectHeightMin, m_TapDetectHeightMax,
                                 InverseLerp(0, m_JumpForce.back(), force));
    }
    if (jumpType == JumpType::Perfect)
        m_Jump_VFX->Play();
    GameSounds::Stop(m_RunSfxId);
    GameSounds::Play(m_JumpSfxCollection, m_Body->Position(), BankOf(jumpType));
}

void ThirdPersonCharacter::Boost_Impulse() {
    m_Body->Freeze(Axes::X, Axes::YZ);
    // Must come before Launch, which clears the velocity that gives the heading.
    m_Body->MoveRotation(LookRotation(m_Body->Velocity()));
    Launch(m_BoostVector * m_Booster->GetForce(StepTime));
    m_Animator->SetTrigger(Parameter::JumpPressed);
    m_Boost_VFX->Play();
    GameSounds::Play(m_BoostSfxCollection, m_Body->Position(), IgnitionBank);
    ReportFuel();
}

void ThirdPersonCharacter::Boost(bool isPressed) {
    // GetForce is not called while unpressed, so no fuel burns. Once the fuel is gone it returns
    // 0, and he tumbles even with the button held.
    if (const float force = isPressed ? m_Booster->GetForce(StepTime) : 0; force > 0)
        Push(force);
    else
        Tumble();
}

void ThirdPersonCharacter::Push(float force) {
    // Lets Tumble draw a new spin at the next release.
    m_CurrentTorque = 0;
    const Quaternion heading = LookRotation(m_Body->Velocity());
    m_Body->MoveRotation(Slerp(m_Body->Rotation(), heading, StepTime * BoostTurnSpeed));
    m_Body->AddForce(m_BoostVector * force);
    m_Animator->SetBool(Parameter::Boost, true);
    m_Boost_VFX->Play();
    if (m_BoostSfxId == 0)
        m_BoostSfxId = GameSounds::Loop(m_BoostSfxCollection, m_Body->Position(), BoostLoopBank);
    ReportFuel();
}

void ThirdPersonCharacter::Tumble() {
    // Nonzero means that this fall has had its spin, so the torque is applied once rather than at
    // every step.
    if (m_CurrentTorque == 0) {
        m_CurrentTorque = GetRandom().Range(-m_TorqueOnFalling, m_TorqueOnFalling);
        m_Body->AddTorque(Axis::Right * m_CurrentTorque);
    }
    m_Animator->SetBool(Parameter::Boost, false);
    m_Boost_VFX->Stop();
    if (m_BoostSfxId != 0)
        GameSounds::Stop(std::exchange(m_BoostSfxId, 0));
}

void ThirdPersonCharacter::ReportFuel() {
    OnBoostStatus.Invoke(this, InventoryEvent(EventType::Boost, m_Booster->GetStatus()));
}

void ThirdPersonCharacter::OnLanding() {
    GameSounds::Stop(m_BoostSfxId);
    GameSounds::Play(m_GroundHitSfxCollection, m_Body->Position());
    // A bounce is given when the count is exactly 1; other landings just make their sound.
    if (m_FallCounter != 1)
        return;
    OnImpact(m_BounceForce, m_BounceAngle_MIN, m_BounceAngle_MAX);
    const float spin = GetRandom().Range(m_TorqueOnBounceMin, m_TorqueOnBounceMax + 1);
    const float sign = GetRandom().Value() < 0.5f ? -1 : 1;
    m_Body->AddTorque(Axis::Right * spin * sign, ForceMode::VelocityChange);
}

void ThirdPersonCharacter::OnImpact(float force, float angleMin, float angleMax) {
    OnImpact(Course::ForwardTiltedUp(GetRandom().Range(angleMin, angleMax)) * force);
}

// Both a bounce and the pet's ram end here. The slide trail is cleared because he is in the air
// again.
void ThirdPersonCharacter::OnImpact(Vector3 impulse) {
    Launch(impulse);
    m_Impact_VFX->Play();
    ClearTrail();
}

void ThirdPersonCharacter::OnBrake() {
    m_Body->Freeze(Axes::X, Axes::XYZ);
    m_Body->SetPosition({0, GroundLevel(), m_Body->Position().z});
    m_Body->SetVelocity(Axis::Forward * m_FinalSlideSpeed);
    m_Body->SetRotation(NoRotation);

    m_Animator->SetBool(Parameter::Landed, true);
    m_Landing_VFX->Play();
    m_Trail->SetActive(true);
    for (const Ref<ParticleSystem>& effect : m_TrailParticles)
        effect->Play();

    GameSounds::Stop(m_RunSfxId);
    GameSounds::Stop(m_BoostSfxId);
    GameSounds::Play(m_GroundHitSfxCollection, m_Body->Position());
}

void ThirdPersonCharacter::DoBrake() {
    // Cuts the speed by a fixed factor a call: 0.9 would take 10 to 9, then 8.1. That only
    // approaches zero, so the almost-stopped test decides when the particles end.
    m_Body->SetVelocity({0, 0, m_Body->Velocity().z * m_BreakDecay});
    if (IsAlmostStopped())
        StopSlideParticles();
}

void ThirdPersonCharacter::StopSlideParticles() {
    for (const Ref<ParticleSystem>& effect : m_TrailParticles) {
        if (effect->IsEmitting())
            effect->Stop();
    }
}

void ThirdPersonCharacter::ClearTrail() {
    // Cleared before the object is switched off, so that OnBrake does not bring old marks back.
    m_DirtTrailRenderer->Clear();
    StopSlideParticles();
    m_Trail->SetActive(false);
}

void ThirdPersonCharacter::SetHat(Ref<SceneObject>& hat) {
    // Emptying the reference makes a second call do nothing, so the hat he wears stays on.
    if (hat)
        TransformEx::ReplaceChildren(m_HeadMount, *std::exchange(hat, nullptr));
}

void ThirdPersonCharacter::WearVipJetpack() {
    SetHat(waitingHat);
    m_JetpackVip->SetActive(true);
    m_JetpackNormal->SetActive(false);
}

// A new hat is just stored here and goes on at OnReset or WearVipJetpack; a later skin event
// before then replaces it.
void ThirdPersonCharacter::OnEvent(Sender, const Event& event) {
    if (event.Type == EventType::OnSetNewSkin)
        waitingHat = event.As<NewSkinEvent>().NewHat;
    else if (event.Type == EventType::NewBestResult)
        m_NewBest_VFX->Play();
}

} // namespace Vaultrix::Scripts
