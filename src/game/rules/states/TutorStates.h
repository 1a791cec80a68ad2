#pragma once

#include "game/rules/states/FlightStates.h"
#include "game/rules/states/GroundStates.h"

/// The first states again, for a player who has never finished a run. They lead to one another, and
/// join the ordinary ones at the fall or the slide.
namespace Vaultrix::Scripts::GameStates {

class Idle_Tutor final : public Idle {
public:
    static void Describe(TypeBuilder<Idle_Tutor>& type) { type.Base<Idle>(); }

    GameStateType GetStateType() const override { return GameStateType::Tutor_Idle; }
    GameStateType OnUpdate() override;
};

/// The runner waits until the player has tapped through the instructions.
class Run_Tutor final : public Run {
public:
    static void Describe(TypeBuilder<Run_Tutor>& type);

    GameStateType GetStateType() const override { return GameStateType::Tutor_Run; }
    void OnEnter() override;
    GameStateType OnUpdate() override;

private:
    int m_ClicksNeeded = 2;
    int m_ClickCounter = 0;
};

/// Graded like a later jump, so always Perfect.
class FirstJump_Tutor final : public Jump {
public:
    static void Describe(TypeBuilder<FirstJump_Tutor>& type) { type.Base<Jump>(); }

    GameStateType GetStateType() const override { return GameStateType::Tutor_FirstJump; }
    GameStateType OnUpdate() override;
};

class Jump_Tutor final : public Jump {
public:
    static void Describe(TypeBuilder<Jump_Tutor>& type) { type.Base<Jump>(); }

    GameStateType GetStateType() const override { return GameStateType::Tutor_Jump; }
    GameStateType OnUpdate() override;
};

/// Freezes the world shortly into the boost, until the player presses again.
class Boost_Tutor final : public Boost {
public:
    enum class InnerState { None, Delay, OpenTutor, WaitForClick, CloseTutor };

    static void Describe(TypeBuilder<Boost_Tutor>& type);

    GameStateType GetStateType() const override { return GameStateType::Tutor_Boost; }
    void OnEnter() override;
    GameStateType OnUpdate() override;

private:
    void ShowInstruction(bool show);

    /// Seconds of boost before the freeze.
    float m_Delay = 0.3f;
    float m_Timer = 0;
    InnerState m_CurrState = InnerState::None;
};

} // namespace Vaultrix::Scripts::GameStates
