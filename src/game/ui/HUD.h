#pragma once

#include "game/common/Events.h"
#include "game/common/Singleton.h"

#include <deque>
#include <map>

class AudioCollection;

namespace Platform {
class Animation;
class Button;
class Label;
class ParticleSystem;
class RectTransform;
} // namespace Platform

namespace Vaultrix::Scripts {

class AdOfferWnd;
class ChangeSkinBtn;
class JumpRewardWnd;
class NewSkinWnd;
class OfferManager;
class OfflineRewardWnd;
class ProgressBar;
class PromptWnd;
class RateUsWnd;
class Tutor;
class UpgradeButton;

/// The game's screen. It turns the game's events into what is shown, passes what the player does on
/// to OnSendEvent, and shows the pop-up windows one at a time.
class HUD final : public Singleton<HUD> {
public:
    static void Describe(TypeBuilder<HUD>& type);

    /// Only the first call counts.
    void Init(int gold, float bestResult, bool showTutor, const Ref<OfferManager>& offerManager,
              const std::string& robloxNikname);
    void Subscribe(EventHandler handler) { OnSendEvent.Add(std::move(handler)); }
    void OnEvent(Sender sender, const Event& event);

    // Between runs.

    /// More is shown at once; less is counted down to in half a second.
    void SetGold(float gold);
    void SetBestResult(float best);
    /// While the application is paused, this waits for it to resume.
    void UpdateUpgradeButtons();
    void ActivateSplashPanel(bool activate);
    void OnProgressTrackerClick();

    // During a run.

    void OnShowMainHud(bool show);
    /// "Ready?", then "Go!".
    void OnStartMsg();
    void ShowJumpQuality(Constants::JumpType type);
    void OnShowBoost(bool show);
    void ShowNewBestResultMsg();
    void OnTutor(const Event& event);
    /// Makes the screen ready for the next run.
    void OnReset();

    // Windows.

    /// Opens `wnd` once those before it have closed. It takes the place of a queued one of its
    /// type.
    void OnOpen(const Ref<BaseWnd>& wnd);
    /// Closes the window on screen, and opens the next.
    void OnClose();
    void OnShowJumpReward(int gold, bool newBestResult, int vipMultiplier, int adMultiplier);
    void OnShowOfflineReward(int gold, int vipMultiplier, int adMultiplier);
    /// Queues the window that shows the hat announced last.
    void ShowSkinPreviewWnd();
    /// Queues the nickname window, when there is one.
    void RobloxConditionTriggered(const Event& event);

    EventHandlers OnSendEvent;

private:
    void WhenCreated() override;
    void WhenPaused(bool paused) override;

    void ConnectWidgets(const Ref<OfferManager>& offerManager);
    void OnClaimGold(Sender sender, const WndEvent& claim);
    void OnSetNewSkin(const Event& event);
    void OnGameRated(const InventoryEvent& rating);
    void MakeRoomForBanner(float height);

    void ShowGold(float gold);
    Routine CountGoldDown(float gold);
    Routine ShowStartMessages();
    void ShowStartMessage(const char* text, const Ref<AudioCollection>& sound);
    Routine HideNewBestResultMsg();

    Ref<Label> m_GoldLabel, m_DistanceLabel;
    Ref<UpgradeButton> m_JumpButton, m_BoostButton, m_GoldButton;
    Ref<SceneObject> m_MainHud, m_Fader, m_NewBestResult;
    Ref<Label> m_OverlayMsg;
    Ref<Animation> m_TapVfx;
    Ref<ParticleSystem> m_TapVfxParticles;
    Ref<Label> m_TapText;
    Ref<SceneObject> m_SplashPanel;
    Ref<ProgressBar> m_ProgressBar;
    Ref<Button> m_ProgressTrackerButton;
    Ref<AudioCollection> m_UpgradeSfxCollection, m_RewardSfxCollection;
    Ref<JumpRewardWnd> m_JumpRewardWnd;
    Ref<OfflineRewardWnd> m_OfflineRewardWnd;
    Ref<NewSkinWnd> m_NewSkinWnd;
    Ref<RateUsWnd> m_RateUsWnd;
    Ref<ChangeSkinBtn> m_ChangeSkinBtn;
    Ref<Tutor> m_Tutor;
    Ref<PromptWnd> m_RobloxWnd;
    Ref<AdOfferWnd> m_RobloxProgressWnd;
    Ref<AudioCollection> readySound, goSound;
    /// Played with each start message.
    Ref<Animation> overlayVfx;
    /// Of the tap text, for each JumpType.
    std::vector<Color> jumpColors;
    /// Shown whenever the main group is not.
    Ref<SceneObject> runHud;

    Ref<RectTransform> m_MainHudRect;
    bool m_Inited = false, m_IsPaused = false;
    /// What the gold label shows.
    float m_PrevGold = 0;
    RoutineHandle goldCountDown;
    std::map<UpgradeButtonType, Ref<UpgradeButton>> m_UpgradeButtons;
    /// The first is on screen.
    std::deque<Ref<BaseWnd>> m_WndQueue;
    /// Put off until the application resumes.
    std::vector<Callback<>> m_Actions;
};

} // namespace Vaultrix::Scripts
