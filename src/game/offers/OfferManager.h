#pragma once

#include "game/achievements/AchievementManager.h"
#include "game/economy/Inventory.h"
#include "game/offers/AdProvider.h"

namespace Platform {
struct HttpResponse;
}

namespace Vaultrix::Scripts {

/// What the rewarded advertisement that was asked for last pays for.
enum class RewardedAdType { None, ClaimGold, Upgrade };

/// Decides what the player is offered: the multiplier after a run, upgrades for an advertisement,
/// the rating prompt and the promotion's reward. It shows rewarded advertisements and sees that
/// they pay. A session lasts from start-up or a pause to the next pause.
class OfferManager final : public virtual Object {
public:
    // The names of the rules' properties, tags and achievements.
    static constexpr char RATE_US[] = "RateUs";
    static constexpr char DISTANCE[] = "FlyDistance";
    static constexpr char REWARDED_SUCCESS[] = "Rewarded";
    static constexpr char TIME[] = "Time";
    static constexpr char JUMPS_RATE_US[] = "JumpsRateUs";
    static constexpr char REWARDED_SUCCESS_TIME[] = "RewardedTime";

    struct RobloxRewardConfig {
        static void Describe(TypeBuilder<RobloxRewardConfig>& type);

        /// Advertisements to watch for one reward.
        int needAds = 0;
        /// Hours between two rewards.
        int delay = 0;
    };

    /// Throws ArgumentError when any is missing.
    OfferManager(std::unique_ptr<AdProvider> adProvider,
                 std::unique_ptr<AchievementManager> achievementManager, Ref<Inventory> inventory,
                 Ref<InterstitialConfig> interstitialConfig);

    void Init();
    void Subscribe(EventHandler handler) { OnSendEvent.Add(std::move(handler)); }
    void OnEvent(Sender sender, const Event& event);
    /// Once a frame.
    void OnUpdate() { m_AdProvider->OnUpdate(); }
    void OnReset(float /*bestResult*/) { m_bFirstStart = false; }
    /// A pause ends the session.
    void HandlePause(bool paused);

    /// What an advertisement would multiply the last run's reward by.
    int CurrentAdMultiplier() const { return m_CurrentMultiplier; }
    bool IsRewardedVideoAvailable() const { return m_AdProvider->IsRewardedAvailable(); }
    /// Turns the upgrades that the player cannot pay for into offers for an advertisement.
    UpgradeInfos ProcessUpgradeButtons(UpgradeInfos buttons) const;

    void StopTrackRateUs() { m_AchievementManager->RemoveAchievement(RATE_US); }
    /// Fetches a RobloxRewardConfig and starts the promotion's rules with it.
    void InitRobloxStuff(const std::string& robloxConfigUrl);

    // The moments of a run, which OnEvent tells by itself.
    void OnIdle() {}
    void OnRun() { m_PrevBestResult = m_BestResultCounter; }
    void OnFall();
    void OnBestResult() { ++m_BestResultCounter; }

    /// These show an advertisement that pays the window or the upgrade button that asks.
    void ClaimGoldAdBtnClicked(Sender sender, const Event& event);
    void OnUpgradeAdBtnClicked(Sender sender, const Event& event);
    /// Shows one that pays the same way as the last.
    void ShowRewardedVideoButtonClicked(Sender sender);

    EventHandlers OnSendEvent;

private:
    void OnEnterState(GameStateType state);
    void ChooseMultiplier();
    void OnClaimGold(Sender sender, const WndEvent& claim);

    void OnRewardedClosed(const RewardedVideoClosed& closed);
    /// Unpaid, the triple counts as declined.
    void PayGoldClaim(bool paid);
    void PayUpgrade();
    void CountRewarded();

    void EvaluateRules();
    void TrackRateUs(int lastShown, int jumpsTotal);
    void OnRobloxConfig(const HttpResponse& response);
    void StartRobloxRules(const RobloxRewardConfig& config);
    void TrackRobuxDelay(int start);
    void TrackRobuxCount(int watched);
    void OfferRobux(int now);
    /// An achievement over one property of the same name.
    void DefineRule(const char* name, int initial, Constraint activation, int target,
                    const char* tag);

    /// The window or the button that waits to be paid for an advertisement.
    Ref<Object> m_Source;
    /// The session's runs that passed the best distance, and those that got as far as falling.
    int m_BestResultCounter = 0, m_JumpsOkCounter = 0;
    /// The first of those counts as it was when this run began.
    int m_PrevBestResult = -1;
    int m_CurrentMultiplier = Constants::AD_MULTIPLIER_BIG;
    int m_RewardedNeededForRobux = 0;
    /// In minutes.
    int m_RobuxEarnInterval = 0;
    bool m_bBigMultDeclined = true, m_bRewardedJustWatched = false;
    bool m_bFirstStart = false, m_CanUpgradeForAd = false;
    RewardedAdType m_CurrentRewardedAdType = RewardedAdType::None;

    std::unique_ptr<AdProvider> m_AdProvider;
    std::unique_ptr<AchievementManager> m_AchievementManager;
    Ref<Inventory> m_Inventory;
    Ref<InterstitialConfig> m_InterstitialConfig;
};

} // namespace Vaultrix::Scripts
