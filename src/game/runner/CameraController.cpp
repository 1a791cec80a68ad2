/*
 * Drives the camera's body once a step through a small state machine: idle, a timed blend to the
 * game view, then following, with a slower catch-up after a jump. The moving states steer toward
 * Goal, the target's position plus an offset fixed at creation. StartPlay starts the blend, which
 * hands over to Follow when its time is up, or to Troll if the runner moves and then rises first.
 */
#include "game/runner/CameraController.h"

#include "game/common/Constants.h"

namespace Vaultrix::Scripts {

void CameraController::Describe(TypeBuilder<CameraController>& type) {
    type.Base<Component>()
        .Field("m_Target", &CameraController::m_Target)
        .Field("m_IdlePos", &CameraController::m_IdlePos)
        .Field("m_StartGamePos", &CameraController::m_StartGamePos)
        .Field("m_TrollTime", &CameraController::m_TrollTime)
        .Field("m_MoveToGamePosTime", &CameraController::m_MoveToGamePosTime)
        .Field("m_RotateToGamePosTime", &CameraController::m_RotateToGamePosTime);
}

void CameraController::WhenCreated() {
    m_Body = GetComponent<Rigidbody>();
    m_PrevTargetPos = m_Target->GetTransform().Position();
    // Measured once, so the target must already stand at its start place here.
    m_CameraOffset = m_StartGamePos->GetTransform().Position() - m_PrevTargetPos;
}

TargetStatus CameraController::GetTargetStatus() const {
    const Vector3 moved = m_Target->Position() - m_PrevTargetPos;
    const auto bit = [](bool set, TargetStatus status) { return set * static_cast<int>(status); };
    return static_cast<TargetStatus>(bit(moved.z > 0, TargetStatus::Moving) |
                                     bit(moved.y > 0, TargetStatus::Jumping));
}

bool CameraController::TargetIs(TargetStatus status) const {
    return (static_cast<int>(GetTargetStatus()) & static_cast<int>(status)) != 0;
}

void CameraController::OnReset() {
    m_Body->SetPosition(m_IdlePos->GetTransform().Position());
    m_Body->SetRotation(m_IdlePos->GetTransform().Rotation());
    m_CurrentState = CameraStates::Idle;
}

void CameraController::StartPlay() {
    m_CurrentState = CameraStates::StartPos;
    m_StartTime = GetClock().Time();
}

void CameraController::OnJump() {
    m_CurrentState = CameraStates::Troll;
    m_TrollTimer = 0;
}

void CameraController::ShiftZPosition(float units) {
    // Height and side snap to the goal, while z moves by the same shift as the target, which keeps
    // any lag behind him.
    m_Body->Shift({Vector2(Goal() - m_Body->Position()), -units});
}

void CameraController::EachStep() {
    switch (m_CurrentState) {
        case CameraStates::Idle:
            break;
        case CameraStates::StartPos:
        case CameraStates::StartPos2:
            BlendToGamePose();
            break;
        case CameraStates::Follow:
            m_Body->MovePosition(Goal());
            break;
        case CameraStates::Troll:
            CatchUp();
            break;
    }
    // Last, because the states above compare the target with its place one step ago.
    m_PrevTargetPos = m_Target->Position();
}

void CameraController::BlendToGamePose() {
    const auto time = static_cast<float>(GetClock().Time() - m_StartTime);
    // The share applies to what is left, not to the whole way, so the blend runs ahead of a linear
    // one. A duration of 0 gives 1 without dividing.
    const auto share = [&](float duration) { return time < duration ? time / duration : 1; };
    const Quaternion gameRotation = m_StartGamePos->GetTransform().Rotation();
    m_Body->MoveRotation(Slerp(m_Body->Rotation(), gameRotation, share(m_MoveToGamePosTime)));
    m_Body->MovePosition(Lerp(m_Body->Position(), Goal(), share(m_RotateToGamePosTime)));

    if (time >= std::max(m_MoveToGamePosTime, m_RotateToGamePosTime))
        m_CurrentState = CameraStates::Follow;
    else if (m_CurrentState == CameraStates::StartPos && TargetIs(TargetStatus::Moving))
        m_CurrentState = CameraStates::StartPos2;
    else if (m_CurrentState == CameraStates::StartPos2 && TargetIs(TargetStatus::Jumping))
        m_CurrentState = CameraStates::Troll;
}

void CameraController::CatchUp() {
    m_TrollTimer += StepTime;
    // One second into 5 gives 0.2 to the power 0.7, about 0.32, so 68% of the present lag stays.
    // At full time it is 1, which ends the state at the latest.
    const float closed = Clamp01(std::pow(m_TrollTimer / m_TrollTime, 0.7f));
    const Vector3 lag = (Goal() - m_Body->Position()) * (1 - closed);
    m_Body->MovePosition(Goal() - lag);
    if (lag.z <= 0) {
        m_CurrentState = CameraStates::Follow;
        m_TrollTimer = 0;
    }
}

} // namespace Vaultrix::Scripts
