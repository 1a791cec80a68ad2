/*
 * Carries a run from the climb to the reward. Boost gives way to Fall, whose second touchdown
 * leads to FinalSlide. From there a ready pet takes the runner through PetState and AfterPetImpact
 * and back to the slide; otherwise an available chest or a full stop leads on to OnReward.
 */
#include "game/rules/states/FlightStates.h"

#include "game/rules/GameManager.h"
#include "game/runner/Pet.h"

namespace Vaultrix::Scripts::GameStates {

void Boost::OnEnter() {
    Character().Boost_Impulse();
    // The jump took the press, but the finger is still down.
    OnInput(true);
    SendEnter();
}

GameStateType Boost::OnUpdate() {
    Character().Boost(IsPressed());
    return Character().IsFalling() ? GameStateType::Fall : GameStateType::Boost;
}

void Fall::OnEnter() {
    m_WasNotGrounded = true;
    m_OnGroundCounter = 0;
    Character().OnFall();
    SendEnter();
}

GameStateType Fall::OnUpdate() {
    if (!Character().IsGrounded()) {
        m_WasNotGrounded = true;
        // Thrust ends for good with the first touchdown, even if the finger stays down through the
        // bounce.
        Character().Boost(IsPressed() && m_OnGroundCounter == 0);
    } else if (std::exchange(m_WasNotGrounded, false)) {
        if (++m_OnGroundCounter > 1)
            return GameStateType::FinalSlide;
        Character().OnLanding();
    }
    return GameStateType::Fall;
}

void FinalSlide::Describe(TypeBuilder<FinalSlide>& type) {
    type.Base<GameState>().Field("m_Delay", &FinalSlide::m_Delay);
}

void FinalSlide::OnEnter() {
    m_Timer = m_Delay;
    Character().OnBrake();
    SendEnter();
}

GameStateType FinalSlide::OnUpdate() {
    // The pet is asked before the chest and the stop, so a ready one always gets its ram before
    // the run can end.
    if (const Ref<Pet> pet = GetPet(); pet && pet->IsReady())
        return GameStateType::Pet;
    Character().DoBrake();
    if (GameManager::Instance()->IsChestAvailable())
        return GameStateType::Chest;
    // The timer runs only in steps where he stands still, so a delay of 2 means two seconds at
    // rest, however long the slide was.
    if (Character().IsStopped() && (m_Timer -= StepTime) <= 0)
        return GameStateType::OnReward;
    return GameStateType::FinalSlide;
}

void PetState::Describe(TypeBuilder<PetState>& type) {
    type.Base<GameState>().Field("m_Timeout", &PetState::m_Timeout);
}

void PetState::OnEnter() {
    m_bRamming = false;
    m_Timer = m_Timeout;
}

GameStateType PetState::OnUpdate() {
    if (m_bRamming) {
        // The timeout starts with the ram, not with the braking before it. If he was never lifted,
        // AfterPetImpact finds him grounded and returns to the slide in its first step.
        if ((m_Timer -= StepTime) <= 0 || !Character().IsGrounded())
            return GameStateType::AfterPetImpact;
    } else if (Character().IsStopped()) {
        m_bRamming = true;
        // No check for a pet here: FinalSlide enters this state only after finding one.
        GetPet()->Ram();
    } else {
        Character().DoBrake();
    }
    return GameStateType::Pet;
}

GameStateType AfterPetImpact::OnUpdate() {
    return Character().IsGrounded() ? GameStateType::FinalSlide : GameStateType::AfterPetImpact;
}

void ChestState::Describe(TypeBuilder<ChestState>& type) {
    type.Base<GameState>().Field("m_Timeout", &ChestState::m_Timeout);
}

void ChestState::OnEnter() {
    m_Timer = m_Timeout;
    SendEnter();
}

GameStateType ChestState::OnUpdate() {
    Character().DoBrake();
    return (m_Timer -= StepTime) <= 0 ? GameStateType::OnReward : GameStateType::Chest;
}

void OnReward::OnEnter() {
    TakePress();
    SendEnter();
}

} // namespace Vaultrix::Scripts::GameStates
