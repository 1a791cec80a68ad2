#pragma once

#include "game/rules/GameState.h"

/// From the boost to the reward.
namespace Vaultrix::Scripts::GameStates {

/// The climb. The jetpack pushes while the finger stays down.
class Boost : public GameState {
public:
    static void Describe(TypeBuilder<Boost>& type) { type.Base<GameState>(); }

    GameStateType GetStateType() const override { return GameStateType::Boost; }
    void OnEnter() override;
    GameStateType OnUpdate() override;
};

/// The descent, still pushed while fuel lasts, and one bounce.
class Fall final : public GameState {
public:
    static void Describe(TypeBuilder<Fall>& type) { type.Base<GameState>(); }

    GameStateType GetStateType() const override { return GameStateType::Fall; }
    void OnEnter() override;
    GameStateType OnUpdate() override;

private:
    int m_OnGroundCounter = 0;
    bool m_WasNotGrounded = false;
};

/// The slide to a stop. It is entered twice a run: the first time, it hands over to the pet.
class FinalSlide final : public GameState {
public:
    static void Describe(TypeBuilder<FinalSlide>& type);

    GameStateType GetStateType() const override { return GameStateType::FinalSlide; }
    void OnEnter() override;
    void OnExit() override { SendExit(); }
    GameStateType OnUpdate() override;

private:
    /// Seconds from the stop to the reward.
    float m_Delay = 2;
    float m_Timer = 0;
};

/// Lets the runner stop, sends in the pet, and waits for it to lift him.
class PetState final : public GameState {
public:
    static void Describe(TypeBuilder<PetState>& type);

    GameStateType GetStateType() const override { return GameStateType::Pet; }
    void OnEnter() override;
    GameStateType OnUpdate() override;

private:
    /// Seconds after which the ram counts as having missed.
    float m_Timeout = 4;
    float m_Timer = 0;
    bool m_bRamming = false;
};

/// The second flight.
class AfterPetImpact final : public GameState {
public:
    static void Describe(TypeBuilder<AfterPetImpact>& type) { type.Base<GameState>(); }

    GameStateType GetStateType() const override { return GameStateType::AfterPetImpact; }
    GameStateType OnUpdate() override;
};

/// The slide ends while the chest is shown.
class ChestState final : public GameState {
public:
    static void Describe(TypeBuilder<ChestState>& type);

    GameStateType GetStateType() const override { return GameStateType::Chest; }
    void OnEnter() override;
    void OnExit() override { SendExit(); }
    GameStateType OnUpdate() override;

private:
    float m_Timeout = 5;
    float m_Timer = 0;
};

/// Ends the run. It lasts one step and does not wait for the claim.
class OnReward final : public GameState {
public:
    static void Describe(TypeBuilder<OnReward>& type) { type.Base<GameState>(); }

    GameStateType GetStateType() const override { return GameStateType::OnReward; }
    void OnEnter() override;
    GameStateType OnUpdate() override { return GameStateType::Idle; }
};

} // namespace Vaultrix::Scripts::GameStates
