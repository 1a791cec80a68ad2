/*
 * Runs the game's screen around one entry point: game events and the clicks of the HUD's own
 * widgets both reach OnEvent, which updates a label or button, queues a window, or passes the
 * event on through OnSendEvent. Init wires the widgets and fills m_UpgradeButtons, so until it has
 * run the upgrade buttons neither report clicks nor get refreshed. Pop-up windows share
 * m_WndQueue, whose front is the open one, and OnOpen and OnClose keep the fader in step with it.
 * Changes that must wait out a pause collect in m_Actions until WhenPaused runs them.
 */
#include "game/ui/HUD.h"

#include "game/app/PlayfabApp.h"
#include "game/audio/AudioManager.h"
#include "game/rules/GameManager.h"
#include "game/ui/Texts.h"
#include "game/ui/widgets/ChangeSkinBtn.h"
#include "game/ui/widgets/RunGauges.h"
#include "game/ui/widgets/UpgradeButton.h"
#include "game/ui/windows/NewSkinWnd.h"
#include "game/ui/windows/PromptWnd.h"
#include "game/ui/windows/RewardWnd.h"
#include "game/ui/windows/Tutor.h"
#include "kernel/services/ITimer.h"
#include "kernel/services/IWindowsManager.h"
#include "platform/animation/Animation.h"
#include "platform/device/Device.h"
#include "platform/graphics/effects/ParticleSystem.h"
#include "platform/widgets/controls/Button.h"
#include "progress/ui/ProgressTrackerWindow.h"

namespace Vaultrix::Scripts {
namespace {

using CorvexFramework::Core::App;
using CorvexFramework::Core::IProgressTracker;
using CorvexFramework::Core::IWindowsManager;

/// A player who gives more is taken to the store.
constexpr int LukewarmStars = 3;

} // namespace

// The labels for gold and distance, the three upgrade buttons, m_MainHud, m_Fader,
// m_NewBestResult, m_ProgressBar, m_ChangeSkinBtn, m_ProgressTrackerButton and m_RateUsWnd are
// used without a null test, so they must be set. Fields such as m_Tutor, m_TapText and runHud are
// tested first and may stay empty.
void HUD::Describe(TypeBuilder<HUD>& type) {
    type.Base<Component>()
        .Field("m_GoldLabel", &HUD::m_GoldLabel)
        .Field("m_DistanceLabel", &HUD::m_DistanceLabel)
        .Field("m_JumpButton", &HUD::m_JumpButton)
        .Field("m_BoostButton", &HUD::m_BoostButton)
        .Field("m_GoldButton", &HUD::m_GoldButton)
        .Field("m_MainHud", &HUD::m_MainHud)
        .Field("m_Fader", &HUD::m_Fader)
        .Field("m_NewBestResult", &HUD::m_NewBestResult)
        .Field("m_OverlayMsg", &HUD::m_OverlayMsg)
        .Field("m_TapVfx", &HUD::m_TapVfx)
        .Field("m_TapVfxParticles", &HUD::m_TapVfxParticles)
        .Field("m_TapText", &HUD::m_TapText)
        .Field("m_SplashPanel", &HUD::m_SplashPanel)
        .Field("m_ProgressBar", &HUD::m_ProgressBar)
        .Field("m_ProgressTrackerButton", &HUD::m_ProgressTrackerButton)
        .Field("m_UpgradeSfxCollection", &HUD::m_UpgradeSfxCollection)
        .Field("m_RewardSfxCollection", &HUD::m_RewardSfxCollection)
        .Field("m_JumpRewardWnd", &HUD::m_JumpRewardWnd)
        .Field("m_OfflineRewardWnd", &HUD::m_OfflineRewardWnd)
        .Field("m_NewSkinWnd", &HUD::m_NewSkinWnd)
        .Field("m_RateUsWnd", &HUD::m_RateUsWnd)
        .Field("m_ChangeSkinBtn", &HUD::m_ChangeSkinBtn)
        .Field("m_Tutor", &HUD::m_Tutor)
        .Field("m_RobloxWnd", &HUD::m_RobloxWnd)
        .Field("m_RobloxProgressWnd", &HUD::m_RobloxProgressWnd)
        .Field("readySound", &HUD::readySound)
        .Field("goSound", &HUD::goSound)
        .Field("overlayVfx", &HUD::overlayVfx)
        .Field("jumpColors", &HUD::jumpColors)
        .Field("runHud", &HUD::runHud)
        .Method("OnClose", &HUD::OnClose)
        .Method("ShowSkinPreviewWnd", &HUD::ShowSkinPreviewWnd);
}

// The splash panel stays up until a caller turns it off, as Init does not. The rectangle is looked
// up once here because MakeRoomForBanner needs it for each banner height.
void HUD::WhenCreated() {
    ActivateSplashPanel(true);
    m_MainHudRect = m_MainHud->GetComponent<RectTransform>();
    GetScreen().sleepTimeout = Screen::NeverSleep;
}

void HUD::Init(int gold, float bestResult, bool showTutor, const Ref<OfferManager>& offerManager,
               const std::string& /*robloxNikname*/) {
    // The exchange sets the flag and yields its old value, so a second call stops here. Otherwise
    // ConnectWidgets would add the same listeners again.
    if (std::exchange(m_Inited, true))
        return;

    ConnectWidgets(offerManager);
    SetGold(static_cast<float>(gold));
    SetBestResult(bestResult);
    if (!showTutor && m_Tutor)
        m_Tutor->Owner().SetActive(false);

    // By then an advertisement may have loaded, which changes what the buttons offer.
    App::Core()->Timer()->WaitFor(1).Done(this, &HUD::UpdateUpgradeButtons);
}

void HUD::ConnectWidgets(const Ref<OfferManager>& offerManager) {
    const EventHandler listener(this, &HUD::OnEvent);

    // UpdateUpgradeButtons walks this map, so a refresh before Init finds it empty and does
    // nothing. The kind given to Init is what the button puts in its events.
    m_UpgradeButtons = {{UpgradeButtonType::Jump, m_JumpButton},
                        {UpgradeButtonType::Boost, m_BoostButton},
                        {UpgradeButtonType::Gold, m_GoldButton}};
    for (const auto& [kind, button] : m_UpgradeButtons) {
        button->Init(kind);
        button->OnClickUpgrade.Add(listener);
    }
    m_ChangeSkinBtn->OnChangeSkin.Add(listener);
    m_ProgressTrackerButton->onClick.Add(this, &HUD::OnProgressTrackerClick);

    // These windows are optional and share the AdOfferWnd interface, so one loop serves them.
    // AdOfferWnd::Init throws for an empty offerManager, so Init needs a real one.
    for (const Ref<AdOfferWnd>& wnd : std::initializer_list<Ref<AdOfferWnd>>{
             m_JumpRewardWnd, m_OfflineRewardWnd, m_RobloxProgressWnd}) {
        if (wnd) {
            wnd->Init(offerManager);
            wnd->OnClaimGoldClick.Add(listener);
        }
    }
    m_RateUsWnd->OnSendEvent.Add(listener);
    if (m_RobloxWnd)
        m_RobloxWnd->OnSendEvent.Add(listener);
}

void HUD::OnEvent(Sender sender, const Event& event) {
    // Read lazily, because only some events are InventoryEvents; the cast happens just in the
    // cases that call it.
    const auto value = [&] { return event.As<InventoryEvent>().Value; };

    switch (event.Type) {
        case EventType::Gold:
        case EventType::ItemUpgraded:
            SetGold(value());
            return UpdateUpgradeButtons();
        case EventType::RewardedVideoReady:
            return UpdateUpgradeButtons();
        case EventType::BestResult:
            return SetBestResult(value());
        case EventType::NewBestResult:
            return ShowNewBestResultMsg();
        case EventType::Boost:
            return m_ProgressBar->SetProgress(value());
        // Both kinds of upgrade click get the sound here, then leave through OnSendEvent with
        // their sender and type unchanged.
        case EventType::Upgrade:
        case EventType::Upgrade_Ad:
            AudioManager::PlayUi(m_UpgradeSfxCollection);
            [[fallthrough]];
        case EventType::ChangeSkin:
        case EventType::ShowRewardedVideo:
        case EventType::NiknameSet:
            return OnSendEvent.Invoke(sender, event);
        // The amount arrives as a float. Saturate is used since a plain conversion of a float
        // beyond the range of int is undefined in C++.
        case EventType::OfflineGold:
            return OnShowOfflineReward(Saturate<int>(value()), 1, Constants::AD_MULTIPLIER_BIG);
        case EventType::OnClaimGold:
        case EventType::OnClaimGold_Rewarded:
            return OnClaimGold(sender, event.As<WndEvent>());
        case EventType::OnSetNewSkin:
            return OnSetNewSkin(event);
        case EventType::ShowRateUs:
            return OnOpen(m_RateUsWnd);
        case EventType::GameRated:
            return OnGameRated(event.As<InventoryEvent>());
        case EventType::BannerReady:
            return MakeRoomForBanner(value());
        case EventType::RobloxConditionTriggered:
            return RobloxConditionTriggered(event);
        default:
            return;
    }
}

// Both kinds of claim leave as a plain OnClaimGold, so listeners must tell them apart by the
// multiplier, which is carried over. The window closes first, so the next one in the queue is
// already open when listeners hear of the claim.
void HUD::OnClaimGold(Sender sender, const WndEvent& claim) {
    OnClose();
    AudioManager::PlayUi(m_RewardSfxCollection);
    OnSendEvent.Invoke(
        sender, WndEvent(EventType::OnClaimGold, claim.Wnd, claim.WndType, claim.Multiplier));
}

void HUD::OnSetNewSkin(const Event& event) {
    m_ChangeSkinBtn->OnSetNewSkin(event);
    if (m_NewSkinWnd)
        m_NewSkinWnd->OnSetNewSkin(event);
}

// A rating of 3 just closes the window and is passed on; a 4 also opens the store page first.
// Listeners get a null sender.
void HUD::OnGameRated(const InventoryEvent& rating) {
    if (const Device& device = Service<Device>(); rating.Value > LukewarmStars)
        device.OpenUrl("market://details?id=" + device.applicationIdentifier);
    OnClose();
    OnSendEvent.Invoke(nullptr, rating);
}

// The offset is replaced, not added to, so repeated banner events do not pile up. The postponed
// call keeps its own copy of the height, and with several waiting the last one decides.
void HUD::MakeRoomForBanner(float height) {
    if (m_IsPaused)
        m_Actions.emplace_back(this, [this, height] { MakeRoomForBanner(height); });
    else
        m_MainHudRect->SetOffsetMin({0, height});
}

// The flag is cleared before the actions run, or each would only put itself off again. The
// exchange empties m_Actions first, so anything an action adds goes into a new list and not the
// one being walked.
void HUD::WhenPaused(bool paused) {
    m_IsPaused = paused;
    if (paused)
        return;
    for (const Callback<>& action : std::exchange(m_Actions, {}))
        action();
}

void HUD::SetGold(float gold) {
    // A count still running would go on writing its older amounts over the new one, so it ends
    // before either branch.
    goldCountDown.Stop();
    if (gold >= m_PrevGold)
        ShowGold(gold);
    else
        goldCountDown = StartRoutine(CountGoldDown(gold));
}

Routine HUD::CountGoldDown(float gold) {
    constexpr float Duration = 0.5f, Interval = 0.03f;

    // A float would lose a small step from a large amount, and never arrive.
    const double step = (double{m_PrevGold} - gold) / Duration * Interval;
    // Going from 1000 to 400 gives a step of 600 / 0.5 * 0.03 = 36, so the label shows 1000, 964,
    // 928 and so on down to 424. The next value, 388, would overshoot and ends the loop, and the
    // call after it shows exactly 400.
    for (double shown = m_PrevGold; shown > gold; shown -= step) {
        ShowGold(static_cast<float>(shown));
        co_await Seconds(Interval);
    }
    ShowGold(gold);
}

void HUD::ShowGold(float gold) {
    // Updated with each value shown, not just the final one, so a SetGold that interrupts a count
    // compares with and starts from what the player sees.
    m_PrevGold = gold;
    m_GoldLabel->SetText(GoldText(gold));
}

void HUD::SetBestResult(float best) {
    m_DistanceLabel->SetText(Translate("{0} m", {DistanceText(best)}));
}

void HUD::UpdateUpgradeButtons() {
    if (m_IsPaused) {
        m_Actions.emplace_back(this, &HUD::UpdateUpgradeButtons);
        return;
    }
    // With no status, or none for a kind, the button keeps what it showed before.
    const std::optional<UpgradeInfos> status = GameManager::Instance()->GetUpgradeButtonsStatus();
    for (const auto& [kind, button] : m_UpgradeButtons) {
        if (status && status->contains(kind))
            button->OnUpdate(status->at(kind));
    }
}

void HUD::ActivateSplashPanel(bool activate) {
    if (m_SplashPanel)
        m_SplashPanel->SetActive(activate);
}

void HUD::OnProgressTrackerClick() {
    const Ref<IWindowsManager> windows = App::Core()->GetModule<IWindowsManager>();
    const Ref<IProgressTracker> tracker = Playfab::PlayfabApp::Main().ProgressTracker();
    if (!windows || !tracker)
        return Log::Warning("The progress window needs a windows manager and a progress tracker");
    windows->Show<CorvexFramework::ProgressTracker::UI::ProgressTrackerWindow>(tracker);
}

void HUD::OnShowMainHud(bool show) {
    m_MainHud->SetActive(show);
    if (runHud)
        runHud->SetActive(!show);
}

void HUD::OnStartMsg() {
    if (m_OverlayMsg)
        StartRoutine(ShowStartMessages());
}

// Measured from the start, "Ready?" comes at 0.5 seconds, "Go!" at 1.5, and the text clears at
// 2.5. OnStartMsg has checked m_OverlayMsg, which is used untested here.
Routine HUD::ShowStartMessages() {
    co_await Seconds(0.5f);
    ShowStartMessage("Ready?", readySound);
    co_await Seconds(1);
    ShowStartMessage("Go!", goSound);
    co_await Seconds(1);
    m_OverlayMsg->SetText("");
}

void HUD::ShowStartMessage(const char* text, const Ref<AudioCollection>& sound) {
    m_OverlayMsg->SetText(Translate(text));
    if (overlayVfx)
        overlayVfx->Replay();
    AudioManager::PlayUi(sound);
}

void HUD::ShowJumpQuality(Constants::JumpType type) {
    constexpr std::array Grades{"Perfect", "Great", "Good"};

    if (m_TapText) {
        // The numeric value of the type picks both word and colour, so Grades must follow the
        // order of JumpType. A value past the last grade makes at() throw, while a missing colour
        // merely leaves the old one.
        const auto grade = static_cast<std::size_t>(type);
        m_TapText->SetText(Translate(Grades.at(grade)));
        if (grade < jumpColors.size())
            m_TapText->SetColor(jumpColors[grade]);
        if (type == Constants::JumpType::Perfect && m_TapVfxParticles)
            m_TapVfxParticles->Play();
    }
    if (m_TapVfx)
        m_TapVfx->Replay();
}

void HUD::OnShowBoost(bool show) {
    m_ProgressBar->Show(show);
}

void HUD::ShowNewBestResultMsg() {
    m_NewBestResult->SetActive(true);
    StartRoutine(HideNewBestResultMsg());
}

Routine HUD::HideNewBestResultMsg() {
    co_await Seconds(2);
    m_NewBestResult->SetActive(false);
}

void HUD::OnTutor(const Event& event) {
    if (m_Tutor)
        m_Tutor->OnTutor(event);
}

void HUD::OnReset() {
    m_NewBestResult->SetActive(false);
    OnShowMainHud(true);
    m_ProgressBar->OnReset();
    UpdateUpgradeButtons();
}

void HUD::OnOpen(const Ref<BaseWnd>& wnd) {
    // Nothing to open must not take the shade from a window that is on screen.
    m_Fader->SetActive(wnd || !m_WndQueue.empty());
    if (!wnd)
        return;

    // The queue holds at most one window of a type. With a jump reward open and a rating window
    // waiting, asking for the rating window again leaves two entries in the same order.
    const auto sameType = std::ranges::find(m_WndQueue, wnd->GetWndType(), &BaseWnd::GetWndType);
    if (sameType != m_WndQueue.end()) {
        *sameType = wnd;
        return;
    }
    // Only a window that enters an empty queue opens at once; the others wait for OnClose to bring
    // them to the front.
    m_WndQueue.push_back(wnd);
    if (m_WndQueue.size() == 1)
        wnd->Open();
}

// With two windows queued, the first call closes the front and opens the second under the same
// fader; the second call empties the queue and hides the fader. On an empty queue it only hides
// the fader.
void HUD::OnClose() {
    if (!m_WndQueue.empty()) {
        m_WndQueue.front()->Close();
        m_WndQueue.pop_front();
    }
    if (m_WndQueue.empty())
        m_Fader->SetActive(false);
    else
        m_WndQueue.front()->Open();
}

void HUD::OnShowJumpReward(int gold, bool newBestResult, int vipMultiplier, int adMultiplier) {
    if (!m_JumpRewardWnd)
        return;
    // The window gets its numbers before it can open. If it is queued already, OnOpen adds no
    // second entry, so two rewards in a row share one window.
    m_JumpRewardWnd->SetWnd(gold, newBestResult, vipMultiplier, adMultiplier);
    OnOpen(m_JumpRewardWnd);
}

void HUD::OnShowOfflineReward(int gold, int vipMultiplier, int adMultiplier) {
    if (!m_OfflineRewardWnd)
        return;
    m_OfflineRewardWnd->SetWnd(gold, vipMultiplier, adMultiplier);
    OnOpen(m_OfflineRewardWnd);
}

void HUD::ShowSkinPreviewWnd() {
    OnOpen(m_NewSkinWnd);
}

void HUD::RobloxConditionTriggered(const Event&) {
    OnOpen(m_RobloxWnd);
}

} // namespace Vaultrix::Scripts
