#pragma once

#include "game/common/Namespace.h"
#include "platform/physics/Rigidbody.h"

namespace Vaultrix::Scripts {

enum class CameraStates {
    Idle,
    /// Blending to the game's view, before and after the runner has begun to move.
    StartPos,
    StartPos2,
    Follow,
    /// Catching up after a jump.
    Troll
};

/// Bits.
enum class TargetStatus { None = 0, Moving = 1, Jumping = 2 };

/// Moves the camera, by its kinematic body, from the idle view to a place behind the runner.
class CameraController final : public Component {
public:
    static void Describe(TypeBuilder<CameraController>& type);

    CameraStates CurrentState() const { return m_CurrentState; }
    /// From the target to the camera, when it follows without lag.
    Vector3 FollowOffset() const { return m_CameraOffset; }
    /// How the target has moved since the last step.
    TargetStatus GetTargetStatus() const;

    void OnReset();
    void StartPlay();
    /// Lets the runner pull away for a moment.
    void OnJump();
    /// Call it once the target has been shifted.
    void ShiftZPosition(float units);

private:
    void WhenCreated() override;
    void EachStep() override;

    Vector3 Goal() const { return m_Target->Position() + m_CameraOffset; }
    bool TargetIs(TargetStatus status) const;
    void BlendToGamePose();
    void CatchUp();

    Ref<Rigidbody> m_Target;
    /// The latter fixes the rotation, and the offset from the target, for the whole run.
    Ref<SceneObject> m_IdlePos, m_StartGamePos;
    /// Seconds until the lag of a jump has closed.
    float m_TrollTime = 5;
    /// Seconds of the blend: the first for the rotation and the second for the position.
    float m_MoveToGamePosTime = 2, m_RotateToGamePosTime = 2;

    Ref<Rigidbody> m_Body;
    Vector3 m_CameraOffset{0}, m_PrevTargetPos{0};
    float m_TrollTimer = 0;
    double m_StartTime = 0;
    CameraStates m_CurrentState = CameraStates::Idle;
};

} // namespace Vaultrix::Scripts
