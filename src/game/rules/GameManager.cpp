/*
 * Builds the game's models, links their events and carries a run from its start to its reward.
 * FirstFrame finds the scene objects and waits for the app's modules; InitGame then creates the
 * models, connects the listeners and starts the state machine. State events come back through
 * OnEvent, which starts the run, performs jumps, ends it or opens the chest, and a claimed jump
 * reward leads to ResetGame. The step, frame and pause handlers do nothing until InitGame is done,
 * because they use what it creates.
 */
#include "game/rules/GameManager.h"

#include "game/analytics/AchievementBehaviour.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/audio/AudioManager.h"
#include "game/offers/OfferManager.h"
#include "game/rules/GameState.h"
#include "game/rules/PlayerController.h"
#include "game/runner/CameraController.h"
#include "game/runner/Course.h"
#include "game/runner/Pet.h"
#include "game/ui/HUD.h"
#include "game/ui/Texts.h"
#include "game/world/Chest.h"
#include "game/world/Markers.h"
#include "game/world/ScoreCounter.h"
#include "game/world/WorldLoader.h"
#include "kernel/App.h"
#include "kernel/services/INotificationsManager.h"
#include "platform/device/Preferences.h"

namespace Vaultrix::Scripts {

using CorvexFramework::Core::App;
using CorvexFramework::Core::AppState;
using CorvexFramework::Core::INotificationsManager;
using GameStates::GameState;

namespace {

/// Once the jumps have carried the runner this far, the start is out of sight.
constexpr float StartOutOfSight = 50;
// Added to the runner's z when the chest appears: a runner at 240 gets it at 250.
constexpr float ChestAheadOfRunner = 10;

// The shared slot for the one live manager. WhenCreated fills it and Instance reads it, so
// Instance is empty until a manager has been created.
struct LiveManager {
    Ref<GameManager> instance;
};

// Throws instead of returning an empty handle, so callers can use the result without a test.
Ref<SceneObject> FindTagged(const char* tag) {
    const Ref<SceneObject> object = GetWorld().FindWithTag(tag);
    if (!object)
        throw NotFoundError(fmt::format("The scene needs an active object tagged \"{}\"", tag));
    return object;
}

// Takes the component type from the handle it fills, which is why the calls in FirstFrame name no
// types. The handle is assigned before the test and is therefore empty when this throws for a
// missing component.
template <class T>
void FindTagged(const char* tag, Ref<T>& component) {
    component = FindTagged(tag)->GetComponent<T>();
    if (!component)
        throw NotFoundError(
            fmt::format("The object tagged \"{}\" needs a {}", tag, TypeOf<T>().Name()));
}

/// Adds each listener's OnEvent, in order.
template <class... Listeners>
void Connect(EventHandlers& publisher, Listeners&... listeners) {
    (publisher.Add(&listeners, &Listeners::OnEvent), ...);
}

} // namespace

void GameManager::Describe(TypeBuilder<GameManager>& type) {
    type.Base<Component>()
        .Field("START_DELAY", &GameManager::START_DELAY)
        .Field("MAX_FLIGHT_HIGHT", &GameManager::MAX_FLIGHT_HIGHT)
        .Field("MIN_DIST_TO_BEST_RESULT", &GameManager::MIN_DIST_TO_BEST_RESULT)
        .Field("FRAMERATE", &GameManager::FRAMERATE)
        .Field("JUMP_PERFECT_DIST", &GameManager::JUMP_PERFECT_DIST)
        .Field("JUMP_GREAT_DIST", &GameManager::JUMP_GREAT_DIST)
        .Field("JUMP_PERFECT", &GameManager::JUMP_PERFECT)
        .Field("JUMP_GREAT", &GameManager::JUMP_GREAT)
        .Field("JUMP_TIMEOUT", &GameManager::JUMP_TIMEOUT)
        .Field("GOLD_IDLE_MULTIPLIER", &GameManager::GOLD_IDLE_MULTIPLIER)
        .Field("GOLD_VIP_MULTIPLIER", &GameManager::GOLD_VIP_MULTIPLIER)
        .Field("interstitialConfig", &GameManager::interstitialConfig)
        .Method("OnGetRewardClicked", &GameManager::OnGetRewardClicked)
        .Method("ResetProgress", &GameManager::ResetProgress)
        .Method("GetALotOfGold", &GameManager::GetALotOfGold);
}

Ref<GameManager> GameManager::Instance() {
    return Service<LiveManager>().instance;
}

// Both are defaulted here, where the types behind the owning pointers are complete, as their
// destruction requires.
GameManager::GameManager() = default;
GameManager::~GameManager() = default;

void GameManager::WhenCreated() {
    Ref<GameManager>& instance = Service<LiveManager>().instance;
    // A further manager, for example from a scene loaded later, gives way to the first. It returns
    // before touching the shared handle or the frame rate.
    if (instance) {
        SetEnabled(false);
        Owner().Destroy();
        return;
    }
    instance = this;
    GetScreen().targetFrameRate = FRAMERATE;
    // The manager outlives a scene change, and with it the models it owns.
    Owner().KeepAcrossScenes();
}

void GameManager::FirstFrame() {
    FindTagged(Constants::PLAYER, m_Character);
    FindTagged(Constants::CAMERA, m_CameraController);
    FindTagged(Constants::PET, m_Pet);
    m_SkyDome = FindTagged(Constants::TAG_SKY_DOME);
    m_StartLine = FindTagged(Constants::START_LINE);
    FindTagged(Constants::TAG_CHEST, m_Chest);
    FindTagged(Constants::TAG_HUD, m_Hud);
    FindTagged(Constants::RESULT_LINE, m_ResultMark);
    FindTagged(Constants::JUMP_CIRCLE, m_JumpMark);
    FindTagged(Constants::WORLD_LOADER, m_WorldLoader);
    FindTagged(Constants::ACHIEVEMENT_ROBLOX, m_AchievementBehaviour);
    // The lookups above come before the wait, so a missing scene object fails in the first frame
    // and InitGame can rely on the handles.
    App::WaitForState(AppState::ModulesInitialized, this, &GameManager::InitGame);
}

void GameManager::InitGame() {
    // A second pass would connect the listeners again and deliver each event twice.
    if (m_Inited)
        return;
    // Matched by position, in an order that differs from the one in Describe. It precedes
    // CreateModels so that the models find the configured values in place.
    Constants::Init({START_DELAY, MAX_FLIGHT_HIGHT, MIN_DIST_TO_BEST_RESULT, JUMP_PERFECT_DIST,
                     JUMP_GREAT_DIST, JUMP_TIMEOUT, JUMP_PERFECT, JUMP_GREAT, GOLD_IDLE_MULTIPLIER,
                     GOLD_VIP_MULTIPLIER});
    CreateModels();
    // Comes before the sound settings are read and before the HUD is given the gold, so a new
    // player's starting values are already in both.
    WelcomeNewPlayer();
    AudioManager::Instance()->PlayMusic(SaveLoad::Instance().MusicActive.Get());
    AudioManager::Instance()->PlaySounds(SaveLoad::Instance().SoundActive.Get());

    // A player without a single jump gets the tutorial; the same flag goes to the HUD and picks
    // the first state.
    const bool showTutor = m_Inventory->JumpsTotal() == 0;
    m_ScoreCounter->Init(Course::ZOf(*m_StartLine), &m_Character->Owner());
    m_ResultMark->Init(Course::ZOf(*m_StartLine));
    m_Hud->Init(m_Inventory->Gold(), m_Inventory->BestResult(), showTutor, m_OfferManager.get(),
                m_Inventory->RobloxNikname());
    m_Dresser.emplace(Constants::PATH_TO_HAT_MODELS, Constants::PATH_TO_HAT_TEXTURES);
    ConnectListeners();
    m_Character->WearVipJetpack();
    StartStateMachine(showTutor);

    // The listeners have to be connected by now, since a changed skin is set in here and reaches
    // the HUD, the chest and the runner through their subscriptions.
    ResetGame();
    m_Inventory->HandlePause(false);
    StartRoutine(HideSplashPanel());
    // Set last, because it tells the step and frame handlers that the state machine and the models
    // exist.
    m_Inited = true;
}

void GameManager::CreateModels() {
    // The inventory, the score counter and the wrapper are shared instances that are only pointed
    // to, while the offers and the analytics below are owned by this manager.
    m_Inventory = &Inventory::Instance();
    m_ScoreCounter = &ScoreCounter::Instance();
    m_FacebookWrapper = &FacebookWrapper::Instance();
    // The offers and the analytics each get an engine of their own, so values and reached entries
    // of one do not mix with those of the other.
    m_OfferManager = std::make_unique<OfferManager>(std::make_unique<AdProvider_Tandrel>(),
                                                    std::make_unique<AchievementManager>(),
                                                    m_Inventory, interstitialConfig);
    m_OfferManager->Init();
    const AnalyticsManager::Providers providers = {
        std::make_shared<AnalyticsProviders::AnalyticsProvider_EditorMode>()};
    m_AnalyticsManager = std::make_unique<AnalyticsManager>(std::make_unique<AchievementManager>(),
                                                            m_Inventory, providers);
}

void GameManager::WelcomeNewPlayer() {
    if (!m_Inventory->IsNewPlayer())
        return;
    // Stays alive to the end of the function and so covers the gold and both settings.
    const Preferences::Batch asOne;
    m_Inventory->AffectGold(Constants::START_GOLD_AMOUNT);
    SaveLoad::Instance().MusicActive.Set(true);
    SaveLoad::Instance().SoundActive.Set(true);
}

void GameManager::ConnectListeners() {
    HUD& hud = *m_Hud;
    Inventory& inventory = *m_Inventory;
    OfferManager& offers = *m_OfferManager;
    AnalyticsManager& analytics = *m_AnalyticsManager;
    AchievementBehaviour& progress = *m_AchievementBehaviour;

    // The order matters: a claim is paid here before the offer rules judge it.
    Connect(m_ScoreCounter->OnBestResult, *m_Character, analytics, hud, offers);
    Dresser::Subscribe({m_Hud, &HUD::OnEvent});
    Dresser::Subscribe({m_Chest, &Chest::OnEvent});
    Dresser::Subscribe({m_Character, &ThirdPersonCharacter::OnEvent});
    Connect(inventory.OnInventoryChange, hud, offers, analytics, progress);
    Connect(hud.OnSendEvent, *this, inventory, offers, analytics, progress);
    Connect(m_Character->OnBoostStatus, hud);
    Connect(offers.OnSendEvent, *this, hud, inventory, analytics);
    Connect(OnSendEvent, analytics);
}

void GameManager::StartStateMachine(bool showTutor) {
    // The states share the runner and the pet, which are handed over before the machine is built
    // with its first state.
    GameState::Init(m_Character, m_Pet);
    GameStateTable states;
    for (const Ref<GameState>& state : Owner().GetComponents<GameState>()) {
        // The first component of a type wins. A duplicate is neither entered in the table nor
        // connected, so its events go nowhere from here.
        if (states.emplace(state->GetStateType(), state).second) {
            Connect(state->OnGameStateEvent, *this, *m_OfferManager, *m_AnalyticsManager,
                    *m_AchievementBehaviour);
        }
    }
    const GameStateType start = showTutor ? GameStateType::Tutor_Idle : GameStateType::Idle;
    // The lookup throws when no component supplies the start state, so the scene needs one for the
    // tutorial as well as the ordinary one.
    m_GameFsm = std::make_unique<GameFSM>(std::pair(start, states.at(start)), states);
    // Input is connected only once there is a machine to receive it.
    PlayerController::Instance()->OnInput.Add(m_GameFsm.get(), &GameFSM::OnInputMessage);
}

// InitGame does not wait for this, so the game is already set up behind the panel when it goes.
Routine GameManager::HideSplashPanel() {
    co_await Seconds(1);
    m_Hud->ActivateSplashPanel(false);
}

GameStateType GameManager::CurrentState() const {
    // Can be asked before the state machine exists, and then answers None.
    return m_GameFsm ? m_GameFsm->CurrentStateType() : GameStateType::None;
}

Ref<ThirdPersonCharacter> GameManager::Character() const {
    return m_Character;
}

Ref<OfferManager> GameManager::Offers() const {
    // The manager keeps ownership; the handle is empty until CreateModels has run.
    return m_OfferManager.get();
}

std::array<float, 3> GameManager::GetJumpForce() const {
    return {m_Inventory->JumpForce_firs(), m_Inventory->JumpForce_second(),
            m_Inventory->JumpForce_max()};
}

std::optional<UpgradeInfos> GameManager::GetUpgradeButtonsStatus() const {
    // CreateModels sets the inventory before the offers, so this one test covers both pointers
    // used below.
    if (!m_OfferManager)
        return {};
    return m_OfferManager->ProcessUpgradeButtons(m_Inventory->GetUpgradeInfo());
}

bool GameManager::IsChestAvailable() const {
    const float needed = m_Inventory->ChestCost();
    // A cost of 0 or less means that there is no chest to reach, whatever the distance. With a
    // cost of 250, a distance of 250 is enough.
    return needed > 0 && m_ScoreCounter->Distance() >= needed;
}

void GameManager::EachStep() {
    if (m_Inited)
        m_GameFsm->OnUpdate();
}

void GameManager::AfterFrame() {
    if (!m_Inited)
        return;
    // Offers are updated between runs as well, whereas the score, the result mark and the world
    // only move on during one.
    m_OfferManager->OnUpdate();
    if (m_GameStarted) {
        m_ScoreCounter->OnUpdate();
        m_ResultMark->OnUpdate();
        m_WorldLoader->OnUpdate();
        // One frame takes off one fixed distance, not the whole position. If that distance were
        // 1000, a runner at 1003 would go on at 3.
        if (m_Character->Body()->Position().z > Constants::SHIFT_POSITION_DIST)
            ShiftOrigin();
    }
    // Done after a possible shift, so the dome follows the runner's new position and not the one
    // before it.
    Course::MoveToZ(*m_SkyDome, Course::ZOf(m_Character->Owner()));
}

// Moves the parts of the course back by one common amount, which leaves the distances between them
// unchanged and keeps z small, where floats are more precise. Anything else placed along the
// course has to be shifted here too, or it would jump relative to the runner.
void GameManager::ShiftOrigin() {
    constexpr float Units = Constants::SHIFT_POSITION_DIST;
    m_ScoreCounter->ShiftZPosition(Units);
    m_Character->ShiftZPosition(Units);
    m_CameraController->ShiftZPosition(Units);
    m_WorldLoader->ShiftZPosition(Units);
    m_ResultMark->ShiftZPosition(Units);
    // Short jumps leave it standing, and the runner would now pass it again.
    m_StartLine->SetActive(false);
}

void GameManager::OnEvent(Sender, const Event& event) {
    switch (event.Type) {
        case EventType::EnterState:
            return OnEnterState(event.As<GameStateEvent>().StateType);
        case EventType::ExitState:
            return OnExitState(event.As<GameStateEvent>().StateType);
        case EventType::GameState:
            // The type is tested before the cast, because the jump's own event class is expected
            // for this state only.
            if (event.As<GameStateEvent>().StateType == GameStateType::Jump)
                OnJump(event.As<GameStates::JumGameStateEvent>());
            return;
        case EventType::OnClaimGold:
            return OnClaimGold(event.As<WndEvent>());
        case EventType::ChangeSkin:
            // The inventory makes the change first and its answer is what gets worn; the runner is
            // told afterwards.
            Dresser::SetSkin(m_Inventory->OnChangeSkin(false));
            m_Character->OnChangeSkin();
            return;
        case EventType::Tutor:
            return m_Hud->OnTutor(event);
        case EventType::ShowRateUs:
            // Tracking goes on while the player has not rated, so the prompt can come up again.
            if (m_Inventory->IsRated())
                m_OfferManager->StopTrackRateUs();
            return;
        case EventType::NiknameSet:
            return m_Inventory->SetRobloxNikname(event.As<ValueEvent<std::string>>().Value);
        default:
            return;
    }
}

void GameManager::OnEnterState(GameStateType state) {
    switch (state) {
        case GameStateType::Run:
        // The tutorial's run starts the game in the same way as an ordinary one.
        case GameStateType::Tutor_Run:
            return StartGame();
        case GameStateType::Fall:
            return m_ResultMark->ShowCurrentScore();
        case GameStateType::FinalSlide:
            return m_Hud->OnShowBoost(false);
        case GameStateType::OnReward:
            return EndGame();
        case GameStateType::Chest:
            return ShowChest();
        default:
            return;
    }
}

// Leaving the chest state leads to the skin preview. Leaving a jump, tutorial or not, removes the
// jump mark, and also the start line if the runner is far enough along.
void GameManager::OnExitState(GameStateType state) {
    if (state == GameStateType::Chest) {
        m_Hud->ShowSkinPreviewWnd();
    } else if (state == GameStateType::Jump || state == GameStateType::Tutor_Jump) {
        m_JumpMark->Activate(false);
        if (Course::ZOf(m_Character->Owner()) > StartOutOfSight)
            m_StartLine->SetActive(false);
    }
}

void GameManager::OnJump(const GameStates::JumGameStateEvent& jump) {
    if (jump.Boost)
        m_Hud->OnShowBoost(true);
    m_Character->Jump(jump.JumpType, jump.Boost);
    m_CameraController->OnJump();
    m_Hud->ShowJumpQuality(jump.JumpType);
}

// The two windows are paid differently: the offline reward uses the claim's multiplier as it is,
// the jump reward also applies the VIP one, so 2 with a VIP multiplier of 3 pays 6. The product
// saturates instead of overflowing. Claims from other windows are ignored here.
void GameManager::OnClaimGold(const WndEvent& claim) {
    if (claim.WndType == WndType::OfflineReward)
        OnGetOfflineGold(claim.Multiplier);
    else if (claim.WndType == WndType::JumpReward)
        OnGetRewardClicked(SaturatingMultiply(claim.Multiplier, GOLD_VIP_MULTIPLIER));
}

void GameManager::StartGame() {
    // From here on AfterFrame updates the score, the mark and the world.
    m_GameStarted = true;
    // The forces are read at each start, so an upgrade bought since the last run counts in this
    // one.
    m_Character->Init(GetJumpForce(), GetBoostForce());
    m_JumpMark->Activate(true);
    m_Hud->OnShowMainHud(false);
    m_Hud->OnStartMsg();
    m_CameraController->StartPlay();
}

void GameManager::EndGame() {
    // Stops the updates in AfterFrame, so the score stays as it is while the reward window is
    // open.
    m_GameStarted = false;
    // The inventory has to hear of the finished run before it is asked for the earned gold below.
    m_Inventory->JumpFinished(m_ScoreCounter->Distance(), m_ScoreCounter->Score());
    m_Hud->OnShowJumpReward(m_Inventory->EarnedGold(), m_ScoreCounter->IsNewBestResult(),
                            GOLD_VIP_MULTIPLIER, m_OfferManager->CurrentAdMultiplier());
}

void GameManager::ShowChest() {
    // Opening may yield no hat; then the skin stays and no chest appears.
    if (const std::optional<SkinInfo> hat = m_Inventory->OnOpenChest()) {
        Dresser::SetSkin(hat);
        m_Chest->ShowSelf(m_Character->Body()->Position().z + ChestAheadOfRunner);
    }
}

void GameManager::OnGetRewardClicked(int mult) {
    // Paid before the reset, which puts the score counter and the HUD back for the next run.
    ClaimJumpReward(mult);
    ResetGame();
}

void GameManager::ResetGame() {
    // Read once, so the offers, the result mark and the score counter all start from the same best
    // result.
    const float best = m_Inventory->BestResult();
    if (m_Inventory->IsSkinInfoChanged)
        Dresser::SetSkin(m_Inventory->GetSkinInfo());
    m_Hud->OnReset();
    m_OfferManager->OnReset(best);
    m_ResultMark->OnReset(best);
    m_ScoreCounter->SetBestResult(best);
    m_Character->OnReset();
    m_Pet->OnReset();
    m_WorldLoader->OnReset();
    m_CameraController->OnReset();
    m_JumpMark->Activate(false);
    // Brings back the line that a long jump or a shift of the origin may have hidden.
    m_StartLine->SetActive(true);
    m_Chest->HideSelf();
}

void GameManager::ResetProgress() {
    m_Inventory->ResetProgress();
    // The score counter is given its best result separately, so resetting the inventory alone
    // would leave the old one there.
    m_ScoreCounter->SetBestResult(0);
}

void GameManager::HandleAppPause(bool paused) {
    if (!m_Inited)
        return;
    m_Inventory->HandlePause(paused);
    // The inventory hears of both pausing and resuming, while the offers and the reminder only
    // concern pausing.
    if (paused) {
        m_OfferManager->HandlePause(true);
        ScheduleOfflineGoldNotification();
    }
}

void GameManager::ScheduleOfflineGoldNotification() const {
    const auto app = App::Core();
    // Either the app or the module may be absent, and then no reminder is scheduled.
    const auto notifications = app ? app->GetModule<INotificationsManager>() : nullptr;
    if (!notifications)
        return;
    // Quotes the maximum, the amount that fits the moment at which the reminder is due, not what
    // has gathered so far.
    const std::string gold = std::to_string(m_Inventory->GetMaxOfflineGold());
    // Due when the gold stops growing.
    notifications->ScheduleDefault("Hey!", Translate("{0} coins are waiting for you!", {gold}),
                                   Constants::MAX_OFFLINE_TIME_MIN * 60);
}

} // namespace Vaultrix::Scripts
