/*
 * Runs the ordinary ground and boost states as their tutorial counterparts, holding some of them
 * back while instructions are shown. Apart from FirstJump_Tutor, the updates pass the base state's
 * answer through InTutorial, so the tutorial states lead to one another and an answer without a
 * counterpart leaves the chain. Run_Tutor and Boost_Tutor add steps of their own and send a
 * TutorEvent as these advance.
 */
#include "game/rules/states/TutorStates.h"

#include "platform/physics/Physics.h"

namespace Vaultrix::Scripts::GameStates {

using TutorStatus = TutorEvent::TutorStatus;

namespace {

/// The tutorial's stand-in for a state, where it has one.
GameStateType InTutorial(GameStateType state) {
    switch (state) {
        case GameStateType::Idle:
            return GameStateType::Tutor_Idle;
        case GameStateType::Run:
            return GameStateType::Tutor_Run;
        case GameStateType::FirstJump:
            return GameStateType::Tutor_FirstJump;
        case GameStateType::Jump:
            return GameStateType::Tutor_Jump;
        case GameStateType::Boost:
            return GameStateType::Tutor_Boost;
        default:
            return state;
    }
}

} // namespace

GameStateType Idle_Tutor::OnUpdate() {
    return InTutorial(Idle::OnUpdate());
}

void Run_Tutor::Describe(TypeBuilder<Run_Tutor>& type) {
    type.Base<Run>().Field("m_ClicksNeeded", &Run_Tutor::m_ClicksNeeded);
}

void Run_Tutor::OnEnter() {
    Run::OnEnter();
    m_ClickCounter = 0;
    Send(TutorEvent(EventType::Tutor, TutorEvent::STEP_1, TutorStatus::Open));
}

// Until the taps are done the base update is not called, so the runner stays put. With two needed,
// the first tap sends InProgress, the second sends Close, and the base run starts on the next
// update.
GameStateType Run_Tutor::OnUpdate() {
    if (m_ClickCounter >= m_ClicksNeeded)
        return InTutorial(Run::OnUpdate());
    if (TakePress()) {
        const bool last = ++m_ClickCounter == m_ClicksNeeded;
        Send(TutorEvent(EventType::Tutor, TutorEvent::STEP_2,
                        last ? TutorStatus::Close : TutorStatus::InProgress));
    }
    return GameStateType::Tutor_Run;
}

GameStateType FirstJump_Tutor::OnUpdate() {
    // The tap that ended the run-up counts, even if the finger has lifted since.
    OnInput(true);
    // Jump's answer is narrowed to two outcomes: Jump moves on to Tutor_Jump, and anything else
    // stays here for another update.
    return Jump::OnUpdate() == GameStateType::Jump ? GameStateType::Tutor_Jump
                                                   : GameStateType::Tutor_FirstJump;
}

GameStateType Jump_Tutor::OnUpdate() {
    return InTutorial(Jump::OnUpdate());
}

void Boost_Tutor::Describe(TypeBuilder<Boost_Tutor>& type) {
    type.Base<Boost>().Field("m_Delay", &Boost_Tutor::m_Delay);
}

void Boost_Tutor::OnEnter() {
    m_CurrState = InnerState::Delay;
    m_Timer = m_Delay;
    Boost::OnEnter();
}

GameStateType Boost_Tutor::OnUpdate() {
    switch (m_CurrState) {
        case InnerState::Delay:
            if ((m_Timer -= StepTime) <= 0)
                m_CurrState = InnerState::OpenTutor;
            // The answer is dropped, so the boost cannot end this state during the delay.
            Boost::OnUpdate();
            break;
        case InnerState::OpenTutor:
            ShowInstruction(true);
            m_CurrState = InnerState::WaitForClick;
            break;
        case InnerState::WaitForClick:
            if (IsPressed())
                m_CurrState = InnerState::CloseTutor;
            break;
        case InnerState::CloseTutor:
            ShowInstruction(false);
            m_CurrState = InnerState::None;
            break;
        case InnerState::None:
            return InTutorial(Boost::OnUpdate());
    }
    return GameStateType::Tutor_Boost;
}

void Boost_Tutor::ShowInstruction(bool show) {
    // Opening drops the held press, so WaitForClick needs a fresh one; closing sets it again, so
    // the boost goes on as if held.
    OnInput(!show);
    Service<Physics>().SetSimulating(!show);
    Send(TutorEvent(EventType::Tutor, TutorEvent::STEP_3,
                    show ? TutorStatus::Open : TutorStatus::End));
}

} // namespace Vaultrix::Scripts::GameStates
