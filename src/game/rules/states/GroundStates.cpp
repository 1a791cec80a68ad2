/*
 * Takes a run from waiting to the last jump before the boost. Idle waits for a tap, Run holds the
 * runner for a delay and then lets him run up to the start line, and the jump states grade each
 * tap and send the result as an event. The first jump is graded by distance to the line, later
 * ones by time spent on the ground. Waiting too long in Run or Jump leads to FinalSlide.
 */
#include "game/rules/states/GroundStates.h"

#include "game/rules/GameManager.h"
#include "game/runner/Course.h"
#include "game/runner/Pet.h"

namespace Vaultrix::Scripts::GameStates {

using Constants::JumpType;
using Constants::Tuning;

namespace {

// Both limits are inclusive. With 0.2 and 0.4, a miss of 0.2 is Perfect, 0.3 is Great and 0.5 is
// Ok. A negative miss, as when he jumps from beyond the start line, is Ok however small it is.
JumpType Grade(float miss, float perfectWithin, float greatWithin) {
    if (miss < 0 || miss > std::max(perfectWithin, greatWithin))
        return JumpType::Ok;
    return miss <= perfectWithin ? JumpType::Perfect : JumpType::Great;
}

/// Negative once he has passed it.
float DistanceToStartLine(const ThirdPersonCharacter& runner) {
    return Course::ZOf(*GameManager::Instance()->StartLine()) - Course::ZOf(runner.Owner());
}

} // namespace

void Idle::OnEnter() {
    // Drops a press left from the last run, which would otherwise start a new one at once.
    TakePress();
    Character().TurnCinematic(true);
    SendEnter();
}

void Idle::OnExit() {
    Character().TurnCinematic(false);
}

GameStateType Idle::OnUpdate() {
    return IsPressed() ? GameStateType::Run : GameStateType::Idle;
}

void Run::OnEnter() {
    m_Timer = 0;
    m_Delay = Tuning().START_DELAY;
    // The tap that started the run must not count as the jump as well.
    TakePress();
    SendEnter();
}

GameStateType Run::OnUpdate() {
    m_Delay = std::max(m_Delay - StepTime, 0.f);
    if (m_Delay > 0) {
        Character().Rotate();
        if (const Ref<Pet> pet = GetPet())
            pet->OnStart();
        return GameStateType::Run;
    }
    if (IsPressed())
        return GameStateType::FirstJump;

    // The timeout counts only once he is past the line, so the run-up itself may take any time.
    if (DistanceToStartLine(Character()) < 0)
        m_Timer += StepTime;
    Character().Run();
    return m_Timer > Tuning().JUMP_TIMEOUT ? GameStateType::FinalSlide : GameStateType::Run;
}

void Jump::Describe(TypeBuilder<Jump>& type) {
    type.Base<GameState>().Field("m_PressCooldown", &Jump::m_PressCooldown);
}

void Jump::OnEnter() {
    m_JumpCount = 0;
    m_Timer = 0;
    m_NextPressTime = GetClock().Time();
}

GameStateType Jump::OnUpdate() {
    // A tap just before touchdown is kept until he stands; any other in the air is dropped.
    if (Character().IsAlmostGrounded())
        return GameStateType::Jump;
    // Taken before the ground check, which is what drops a tap made high in the air.
    const bool pressed = TakePress();
    if (!Character().IsGrounded())
        return GameStateType::Jump;

    if (pressed && HasReached(GetClock().Time(), m_NextPressTime))
        return CountPress();
    // Grows only in steps on the ground, so it measures how late the tap comes, not how long the
    // flight was. A tap within the cooldown is lost and the count goes on.
    m_Timer += StepTime;
    return m_Timer > Tuning().JUMP_TIMEOUT ? GameStateType::FinalSlide : GameStateType::Jump;
}

GameStateType Jump::CountPress() {
    m_NextPressTime = GetClock().Time() + m_PressCooldown;
    const JumpType grade = Grade(m_Timer, Tuning().JUMP_PERFECT, Tuning().JUMP_GREAT);
    m_Timer = 0;
    // The jump that reaches m_JumpsMax is still graded and sent, but flagged as the boost, and
    // Boost follows it.
    const bool boost = ++m_JumpCount == m_JumpsMax;
    Send(JumGameStateEvent(grade, boost));
    return boost ? GameStateType::Boost : GameStateType::Jump;
}

void FirstJump::Describe(TypeBuilder<FirstJump>& type) {
    type.Base<Jump>().Field("m_Delay", &FirstJump::m_Delay);
}

void FirstJump::OnEnter() {
    // Makes the first update, and no later one, send the jump.
    m_ButtonPressed_inner = true;
    m_ExitTime = GetClock().Time() + m_Delay;
}

GameStateType FirstJump::OnUpdate() {
    if (std::exchange(m_ButtonPressed_inner, false)) {
        const JumpType grade = Grade(DistanceToStartLine(Character()), Tuning().JUMP_PERFECT_DIST,
                                     Tuning().JUMP_GREAT_DIST);
        Send(JumGameStateEvent(grade, false));
        // Run only looked at the press. It is cleared here so that Jump does not count the same
        // tap again.
        TakePress();
    }
    return m_ExitTime < GetClock().Time() ? GameStateType::FirstJump : GameStateType::Jump;
}

} // namespace Vaultrix::Scripts::GameStates
