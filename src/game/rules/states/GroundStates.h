#pragma once

#include "game/rules/GameState.h"

/// From waiting at the start to the last jump.
namespace Vaultrix::Scripts::GameStates {

/// Waits for the tap that starts a run.
class Idle : public GameState {
public:
    static void Describe(TypeBuilder<Idle>& type) { type.Base<GameState>(); }

    GameStateType GetStateType() const override { return GameStateType::Idle; }
    void OnEnter() override;
    void OnExit() override;
    GameStateType OnUpdate() override;
};

/// The runner turns round and runs up to the start line. If he passes it and no tap comes, he
/// slides out.
class Run : public GameState {
public:
    static void Describe(TypeBuilder<Run>& type) { type.Base<GameState>(); }

    GameStateType GetStateType() const override { return GameStateType::Run; }
    void OnEnter() override;
    void OnExit() override { SendExit(); }
    GameStateType OnUpdate() override;

private:
    /// The seconds of turning that are left, and those spent past the line.
    float m_Delay = 0, m_Timer = 0;
};

/// Waits for the runner to land, and grades the tap by how soon it comes. The last press starts the
/// boost; without one he slides out.
class Jump : public GameState {
public:
    static void Describe(TypeBuilder<Jump>& type);

    GameStateType GetStateType() const override { return GameStateType::Jump; }
    void OnEnter() override;
    void OnExit() override { SendExit(); }
    GameStateType OnUpdate() override;

private:
    static constexpr int m_JumpsMax = 2;

    GameStateType CountPress();

    float m_PressCooldown = 0.5f;

    int m_JumpCount = 0;
    /// Seconds on the ground since the last press.
    float m_Timer = 0;
    double m_NextPressTime = 0;
};

/// The take-off, graded by its distance before the start line. It lasts one step.
class FirstJump final : public Jump {
public:
    static void Describe(TypeBuilder<FirstJump>& type);

    GameStateType GetStateType() const override { return GameStateType::FirstJump; }
    void OnEnter() override;
    void OnExit() override {}
    GameStateType OnUpdate() override;

private:
    float m_Delay = 0.5f;

    double m_ExitTime = 0;
    bool m_ButtonPressed_inner = false;
};

} // namespace Vaultrix::Scripts::GameStates
