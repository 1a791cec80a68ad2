#pragma once

#include "game/economy/Inventory.h"

class InterstitialConfig;

namespace Vaultrix::Scripts {

class AchievementBehaviour;
class AnalyticsManager;
class CameraController;
class Chest;
class FacebookWrapper;
class GameFSM;
class HUD;
class Mark;
class OfferManager;
class Pet;
class ScoreCounter;
class ScoreLine;
class ThirdPersonCharacter;
class WorldLoader;

/// The centre of the game. Once the application's modules are ready it makes the game's models and
/// connects every publisher to its listeners; from then on it steps the state machine, and answers
/// what concerns a run as a whole. The game states are components of the same object.
class GameManager final : public Component {
public:
    static void Describe(TypeBuilder<GameManager>& type);

    /// The first one created; any later one destroys its object.
    static Ref<GameManager> Instance();

    GameManager();
    ~GameManager() override;

    /// Whether start-up has ended.
    bool IsInited() const { return m_Inited; }
    /// None before start-up.
    GameStateType CurrentState() const;
    float JumpPerfectDist() const { return JUMP_PERFECT_DIST; }
    float JumpGreatDist() const { return JUMP_GREAT_DIST; }
    Ref<ThirdPersonCharacter> Character() const;
    /// Empty before start-up.
    Ref<OfferManager> Offers() const;
    Ref<SceneObject> StartLine() const { return m_StartLine; }

    void OnEvent(Sender sender, const Event& event);

    /// The first jump's impulse, the second's, and the strongest that any level has.
    std::array<float, 3> GetJumpForce() const;
    float GetBoostForce() const { return m_Inventory->BoostForce(); }
    /// With the offer rules applied; none before start-up.
    std::optional<UpgradeInfos> GetUpgradeButtonsStatus() const;
    /// Whether this run has gone far enough for the next chest.
    bool IsChestAvailable() const;

    void ClaimJumpReward(int mult) { m_Inventory->ApplyJumpResults(mult); }
    void OnGetOfflineGold(int mult) { m_Inventory->TakeOfflineGold(mult); }
    /// Claims the run's reward and resets the game.
    void OnGetRewardClicked(int mult);
    /// Makes the scene ready for the next run.
    void ResetGame();
    void ResetProgress();
    void GetALotOfGold() { m_Inventory->GetALotOfGold(); }
    void HandleAppPause(bool paused);

    EventHandlers OnSendEvent;

private:
    void WhenCreated() override;
    void FirstFrame() override;
    void EachStep() override;
    void AfterFrame() override;
    void WhenPaused(bool paused) override { HandleAppPause(paused); }

    void InitGame();
    void CreateModels();
    void WelcomeNewPlayer();
    void ConnectListeners();
    void StartStateMachine(bool showTutor);
    Routine HideSplashPanel();

    void OnEnterState(GameStateType state);
    void OnExitState(GameStateType state);
    void OnJump(const GameStates::JumGameStateEvent& jump);
    void OnClaimGold(const WndEvent& claim);
    void StartGame();
    void EndGame();
    void ShowChest();
    void ShiftOrigin();
    void ScheduleOfflineGoldNotification() const;

    float START_DELAY = 2, MAX_FLIGHT_HIGHT = 50, MIN_DIST_TO_BEST_RESULT = 40;
    int FRAMERATE = 60;
    float JUMP_PERFECT_DIST = 0.7f, JUMP_GREAT_DIST = 2;
    float JUMP_PERFECT = 0.2f, JUMP_GREAT = 0.4f, JUMP_TIMEOUT = 1;
    int GOLD_IDLE_MULTIPLIER = 1, GOLD_VIP_MULTIPLIER = 2;
    Ref<InterstitialConfig> interstitialConfig;

    Ref<ThirdPersonCharacter> m_Character;
    Ref<CameraController> m_CameraController;
    Ref<Pet> m_Pet;
    Ref<HUD> m_Hud;
    Ref<ScoreLine> m_ResultMark;
    Ref<Mark> m_JumpMark;
    Ref<WorldLoader> m_WorldLoader;
    Ref<SceneObject> m_SkyDome, m_StartLine;
    Ref<Chest> m_Chest;
    Ref<AchievementBehaviour> m_AchievementBehaviour;

    Ref<Inventory> m_Inventory;
    Ref<ScoreCounter> m_ScoreCounter;
    Ref<FacebookWrapper> m_FacebookWrapper;
    std::unique_ptr<OfferManager> m_OfferManager;
    std::unique_ptr<AnalyticsManager> m_AnalyticsManager;
    std::unique_ptr<GameFSM> m_GameFsm;
    std::optional<Dresser> m_Dresser;

    bool m_Inited = false;
    /// From the run-up to the reward.
    bool m_GameStarted = false;
};

} // namespace Vaultrix::Scripts
