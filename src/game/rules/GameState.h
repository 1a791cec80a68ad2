#pragma once

#include "game/common/Events.h"

namespace Vaultrix::Scripts {

class Pet;
class ThirdPersonCharacter;

namespace GameStates {

/// One phase of a run. All states share the runner, the pet and the pressed flag.
class GameState : public Component {
public:
    static void Describe(TypeBuilder<GameState>& type) { type.Base<Component>(); }

    /// Without a pet there is no ram.
    static void Init(const Ref<ThirdPersonCharacter>& character, const Ref<Pet>& pet);
    static void SetPet(const Ref<Pet>& pet);
    /// Sets the pressed flag. It stays set until the finger lifts or a state takes the tap.
    static void OnInput(bool pressedDown);

    virtual GameStateType GetStateType() const = 0;
    virtual void OnEnter() {}
    virtual void OnExit() {}
    /// One physics step. Returns the state that is to follow it.
    virtual GameStateType OnUpdate() = 0;

    void Send(const Event& event) { OnGameStateEvent.Invoke(this, event); }

    EventHandlers OnGameStateEvent;

protected:
    static ThirdPersonCharacter& Character();
    static Ref<Pet> GetPet();
    static bool IsPressed();
    /// Clears the pressed flag and tells whether it was set.
    static bool TakePress();

    void SendEnter() { Send(GameStateEvent(GetStateType(), EventType::EnterState)); }
    void SendExit() { Send(GameStateEvent(GetStateType(), EventType::ExitState)); }
};

} // namespace GameStates

using GameStateTable = std::map<GameStateType, Ref<GameStates::GameState>>;

/// Keeps one state current and changes over when that state asks for another.
class GameFSM final : public virtual Object {
public:
    /// Enters the start state at once.
    GameFSM(const GameStateTable::value_type& startState, GameStateTable gameStates);

    GameStateType CurrentStateType() const { return m_CurrentGameStateType; }

    /// One physics step. A state that the table lacks is replaced by Idle.
    void OnUpdate();
    /// False, and nothing changes, when the table lacks it.
    bool SetState(GameStateType type);
    void OnInputMessage(bool pressedDown) { GameStates::GameState::OnInput(pressedDown); }

private:
    GameStateTable m_States;
    Ref<GameStates::GameState> m_CurrentGameState;
    GameStateType m_CurrentGameStateType;
};

} // namespace Vaultrix::Scripts
