#pragma once

#include "game/common/Events.h"
#include "game/runner/CameraController.h"
#include "platform/base/Curve.h"

namespace Platform {
class Camera;
class ParticleSystem;
} // namespace Platform

namespace Vaultrix::Scripts {

/// A change of view, made about the runner. The default changes nothing.
struct Framing {
    static void Describe(TypeBuilder<Framing>& type);

    /// Degrees that the camera circles to his right and above him, and then looks further down.
    float swing = 0, rise = 0, tilt = 0;
    /// Multiplies the distance to him.
    float distance = 1;
    /// Metres that the whole view moves down the course.
    float lead = 0;
};

/// How some states of the game are framed.
struct Shot {
    static void Describe(TypeBuilder<Shot>& type);

    std::vector<GameStateType> states;
    /// On the ground, and from `height` metres up. With no height the first holds throughout.
    Framing low, high;
    float height = 0;
};

/// Holds the camera below a CameraController, and makes the most of where that puts it: it eases
/// from shot to shot, widens with speed and shakes at a blow.
class CameraLens final : public Component {
public:
    static void Describe(TypeBuilder<CameraLens>& type);

private:
    void FirstFrame() override;
    void AfterFrame() override;

    Framing WantedFraming(GameStateType state, float height) const;
    /// From the runner to the controller, less the lag that would lose him.
    Vector3 RigOffset(Vector3 runner) const;
    /// Widens the view, and returns the share of the distance that keeps the runner's size.
    float Widen(float speed, float share);
    Quaternion Shake(float seconds);

    Ref<CameraController> rig;
    std::vector<Shot> shots;
    /// Seconds that a change of shot takes, roughly.
    float easeTime = 0.6f;
    /// Metres that he may pull away at a jump.
    float maxLag = 3;
    /// Degrees added to the field of view, by metres a second.
    Curve widening;
    /// The view shakes whenever one of these effects goes off.
    std::vector<Ref<ParticleSystem>> blows;
    float shakeDegrees = 1, shakeTime = 0.3f;

    Ref<Camera> camera;
    float restingFieldOfView = 0, widened = 0, shakeLeft = 0;
    /// The second follows the first, which follows the shot, so that moves start gently too.
    Framing leading, framing;
};

} // namespace Vaultrix::Scripts
