/*
 * Holds what the game states share and the machine that steps them. GameFSM runs the current
 * state's OnUpdate and changes over when the returned type differs from its own. Input takes
 * another path: OnInput sets a flag, which the states read in their own step. Init has to come
 * before the machine is built, since entering a state may already use the runner.
 */
#include "game/rules/GameState.h"

#include "game/runner/Pet.h"

namespace Vaultrix::Scripts {

namespace GameStates {

namespace {

// Kept outside the state objects, so a press outlives a change of state.
struct Shared {
    Ref<ThirdPersonCharacter> m_Character;
    Ref<Pet> m_Pet;
    bool m_ButtonPressed = false;
};

} // namespace

void GameState::Init(const Ref<ThirdPersonCharacter>& character, const Ref<Pet>& pet) {
    Service<Shared>().m_Character = character;
    SetPet(pet);
}

void GameState::SetPet(const Ref<Pet>& pet) {
    Service<Shared>().m_Pet = pet;
}

void GameState::OnInput(bool pressedDown) {
    Service<Shared>().m_ButtonPressed = pressedDown;
}

ThirdPersonCharacter& GameState::Character() {
    return *Service<Shared>().m_Character;
}

Ref<Pet> GameState::GetPet() {
    return Service<Shared>().m_Pet;
}

bool GameState::IsPressed() {
    return Service<Shared>().m_ButtonPressed;
}

// A held finger gives one tap: once taken, the flag stays clear until OnInput sets it again.
bool GameState::TakePress() {
    return std::exchange(Service<Shared>().m_ButtonPressed, false);
}

} // namespace GameStates

GameFSM::GameFSM(const GameStateTable::value_type& startState, GameStateTable gameStates)
    : m_States(std::move(gameStates)),
      m_CurrentGameState(startState.second),
      m_CurrentGameStateType(startState.first) {
    m_CurrentGameState->OnEnter();
}

void GameFSM::OnUpdate() {
    if (!m_CurrentGameState)
        return;
    const GameStateType next = m_CurrentGameState->OnUpdate();
    if (next == m_CurrentGameStateType)
        return;
    if (!SetState(next))
        SetState(GameStateType::Idle);
    m_CurrentGameStateType = next;
}

// The current type is not filtered out here: asking for it makes that state exit and enter again.
bool GameFSM::SetState(GameStateType type) {
    const auto next = m_States.find(type);
    if (next == m_States.end())
        return false;
    if (m_CurrentGameState)
        m_CurrentGameState->OnExit();
    next->second->OnEnter();
    m_CurrentGameState = next->second;
    m_CurrentGameStateType = type;
    return true;
}

} // namespace Vaultrix::Scripts
