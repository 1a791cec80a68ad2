/*
 * Places the camera around the runner after each frame, starting from where the rig stands. The
 * game's state and the runner's height pick a framing, which is eased in two stages and then
 * applied as an orbit, a distance and a shift. Speed widens the view while the distance shrinks to
 * match, and blows add a fading shake on top.
 */
#include "game/staging/CameraLens.h"

#include "game/rules/GameManager.h"
#include "game/runner/ThirdPersonCharacter.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/effects/ParticleSystem.h"

namespace Vaultrix::Scripts {

namespace {

Framing Blend(const Framing& from, const Framing& to, float share) {
    return {Lerp(from.swing, to.swing, share), Lerp(from.rise, to.rise, share),
            Lerp(from.tilt, to.tilt, share), Lerp(from.distance, to.distance, share),
            Lerp(from.lead, to.lead, share)};
}

// Half of what the view spans at distance 1: 60 degrees give about 0.577.
float HalfExtent(float fieldOfView) {
    return std::tan(glm::radians(fieldOfView) / 2);
}

} // namespace

void Framing::Describe(TypeBuilder<Framing>& type) {
    type.Field("swing", &Framing::swing)
        .Field("rise", &Framing::rise)
        .Field("tilt", &Framing::tilt)
        .Field("distance", &Framing::distance)
        .Field("lead", &Framing::lead);
}

void Shot::Describe(TypeBuilder<Shot>& type) {
    type.Field("states", &Shot::states)
        .Field("low", &Shot::low)
        .Field("high", &Shot::high)
        .Field("height", &Shot::height);
}

void CameraLens::Describe(TypeBuilder<CameraLens>& type) {
    type.Base<Component>()
        .Field("rig", &CameraLens::rig)
        .Field("shots", &CameraLens::shots)
        .Field("easeTime", &CameraLens::easeTime)
        .Field("maxLag", &CameraLens::maxLag)
        .Field("widening", &CameraLens::widening)
        .Field("blows", &CameraLens::blows)
        .Field("shakeDegrees", &CameraLens::shakeDegrees)
        .Field("shakeTime", &CameraLens::shakeTime);
}

void CameraLens::FirstFrame() {
    camera = GetComponent<Camera>();
    // Widen overwrites the camera's value each frame, so the resting one is kept to add to.
    restingFieldOfView = camera->FieldOfView();
}

void CameraLens::AfterFrame() {
    const Ref<GameManager> game = GameManager::Instance();
    if (!game || !game->IsInited())
        return;
    const ThirdPersonCharacter& runner = *game->Character();
    const float seconds = GetClock().DeltaTime();
    // The exponential makes the easing independent of the frame rate. After easeTime, e^-4 or
    // about 2% of the gap between a steady target and `leading` remains.
    const float share = 1 - std::exp(-4 * seconds / easeTime);
    leading = Blend(leading, WantedFraming(game->CurrentState(), runner.Height()), share);
    framing = Blend(framing, leading, share);
    // Idling drops both stages at once, so the view cuts to the rig's own instead of easing there.
    if (rig->CurrentState() == CameraStates::Idle)
        leading = framing = {};

    const Transform& base = rig->GetTransform();
    const Vector3 pivot = runner.GetTransform().Position();
    // The rise is applied first, about the rig's right, and then the swing about the vertical.
    const Quaternion orbit =
        AngleAxis(-framing.swing, Axis::Up) * AngleAxis(framing.rise, base.Right());
    const float distance = framing.distance * Widen(runner.Body()->Velocity().z, share);
    // The lead is added outside the orbit, so neither swing nor distance alters it.
    GetTransform().SetPosition(pivot + orbit * RigOffset(pivot) * distance +
                               Axis::Forward * framing.lead);
    GetTransform().SetRotation(orbit * base.Rotation() * AngleAxis(framing.tilt, Axis::Right) *
                               Shake(seconds));
}

Framing CameraLens::WantedFraming(GameStateType state, float height) const {
    // The first shot that lists the state wins, so order matters. A state in no shot gets the
    // default framing.
    for (const Shot& shot : shots) {
        if (std::ranges::count(shot.states, state) > 0)
            return shot.height > 0 ? Blend(shot.low, shot.high, height / shot.height) : shot.low;
    }
    return {};
}

Vector3 CameraLens::RigOffset(Vector3 runner) const {
    const Vector3 offset = rig->GetTransform().Position() - runner;
    if (rig->CurrentState() != CameraStates::Troll)
        return offset;
    const Vector3 lag = offset - rig->FollowOffset();
    // Shortens the lag but keeps its direction. With maxLag 3, a lag of 3 becomes 1.5 and one of
    // 27 becomes 2.7, so it never reaches 3.
    return rig->FollowOffset() + lag * maxLag / (maxLag + glm::length(lag));
}

float CameraLens::Widen(float speed, float share) {
    widened = Lerp(widened, widening.Evaluate(speed), share);
    camera->SetFieldOfView(restingFieldOfView + widened);
    // Widening from 60 to 90 degrees gives 0.577 / 1, so the camera moves in to about 58% of the
    // distance.
    return HalfExtent(restingFieldOfView) / HalfExtent(camera->FieldOfView());
}

Quaternion CameraLens::Shake(float seconds) {
    const bool struck = std::ranges::any_of(blows, [](auto& blow) { return blow->IsEmitting(); });
    // The time stays full while an effect emits and runs down only afterwards.
    shakeLeft = struck ? shakeTime : std::max(shakeLeft - seconds, 0.f);
    // Unrelated rates about each axis, so that it never looks like a swing.
    constexpr Vector3 RadiansPerSecond(71, 53, 43);
    // Wrapping the time keeps the float precise enough for the sines in a long session.
    const auto time = static_cast<float>(std::fmod(GetClock().Time(), 60));
    const float strength = shakeLeft / shakeTime;
    // Squaring makes the shake die away softly: with half the time left, a quarter of it remains.
    return FromEuler(glm::sin(RadiansPerSecond * time) * shakeDegrees * strength * strength);
}

} // namespace Vaultrix::Scripts
