/*
 * Turns game events into offers and into payment for watched advertisements. Init subscribes
 * OnEvent to the ad provider, and the same OnEvent takes the game's state and window events. A
 * click records who asked and for what, then shows an advertisement; its close event pays that
 * source. The rating prompt and the promotion are rules held by the achievement manager, which
 * this code defines, feeds and, on a gold claim, evaluates.
 */
#include "game/offers/OfferManager.h"

#include "game/common/Utils.h"
#include "game/ui/widgets/UpgradeButton.h"
#include "game/ui/windows/RewardWnd.h"
#include "platform/base/reflection/Serialization.h"
#include "platform/device/Http.h"

namespace Vaultrix::Scripts {
namespace {

using Constants::AD_MULTIPLIER_BIG;
using Constants::AD_MULTIPLIER_NORMAL;
using enum Constraint;

constexpr char RateUsTime[] = "RateUsTime";
constexpr int RunsBeforeFirstPrompt = 10;
constexpr int RunsBeforeLaterPrompt = 2;
// 1380 minutes, an hour short of a day, in the unit of the timestamps it is added to.
constexpr int MinutesBetweenPrompts = 23 * 60;
constexpr double ConfigTimeoutSeconds = 100;

std::optional<OfferManager::RobloxRewardConfig> ParseRewardConfig(std::string_view text) {
    try {
        const Json json = Json::Parse(text);
        // JSON that lacks either key counts as no config, and OnRobloxConfig then leaves the rules
        // as they were.
        if (json.Has("needAds") && json.Has("delay"))
            return FromJson<OfferManager::RobloxRewardConfig>(json);
    } catch (const FormatError&) {
        // The promotion is an extra, and the game goes on without it.
    }
    return std::nullopt;
}

} // namespace

void OfferManager::RobloxRewardConfig::Describe(TypeBuilder<RobloxRewardConfig>& type) {
    type.Field("needAds", &RobloxRewardConfig::needAds).Field("delay", &RobloxRewardConfig::delay);
}

OfferManager::OfferManager(std::unique_ptr<AdProvider> adProvider,
                           std::unique_ptr<AchievementManager> achievementManager,
                           Ref<Inventory> inventory, Ref<InterstitialConfig> interstitialConfig)
    : m_AdProvider(std::move(adProvider)),
      m_AchievementManager(std::move(achievementManager)),
      m_Inventory(std::move(inventory)),
      m_InterstitialConfig(std::move(interstitialConfig)) {
    // Tests the members, since the parameters have been moved from by now.
    if (!m_AdProvider || !m_AchievementManager || !m_Inventory || !m_InterstitialConfig)
        throw ArgumentError("OfferManager");
}

void OfferManager::Init() {
    m_BestResultCounter = m_JumpsOkCounter = m_RewardedNeededForRobux = m_RobuxEarnInterval = 0;
    m_AdProvider->Subscribe_Rewarded({this, &OfferManager::OnEvent});
    if (!m_Inventory->IsRated())
        TrackRateUs(m_Inventory->LastShowRateUsTime(), m_Inventory->JumpsTotal());
    m_bFirstStart = m_Inventory->IsFirstStart();
}

void OfferManager::OnEvent(Sender sender, const Event& event) {
    switch (event.Type) {
        case EventType::BestResult:
            return m_AchievementManager->SetValueWithTag(
                {DISTANCE}, Saturate<int>(event.As<InventoryEvent>().Value));
        case EventType::NewBestResult:
            return OnBestResult();
        case EventType::EnterState:
            return OnEnterState(event.As<GameStateEvent>().StateType);
        case EventType::ExitState:
            // The multiplier is settled as the final slide ends, from the counts gathered up to
            // then.
            if (event.As<GameStateEvent>().StateType == GameStateType::FinalSlide)
                ChooseMultiplier();
            return;
        case EventType::OnClaimGold:
            return OnClaimGold(sender, event.As<WndEvent>());
        case EventType::Upgrade_Ad:
            return OnUpgradeAdBtnClicked(sender, event);
        case EventType::ShowRewardedVideo:
            return ClaimGoldAdBtnClicked(sender, event);
        // Not forwarded here like the events below: OnRewardedClosed passes it on after paying,
        // and drops it if no advertisement was ever asked for through this object.
        case EventType::RewardedVideoClosed:
            return OnRewardedClosed(event.As<RewardedVideoClosed>());
        case EventType::InterstitialAdOpened:
        case EventType::RewardedVideoOpened:
        case EventType::InterstitialAdClosed:
        case EventType::BannerReady:
            return OnSendEvent.Invoke(sender, event);
        default:
            return;
    }
}

void OfferManager::HandlePause(bool paused) {
    if (!paused)
        return;
    // With the counts at 0, the next fall makes m_JumpsOkCounter 1, so the new session's first
    // flight gets the big multiplier although it is marked as declined.
    m_bBigMultDeclined = true;
    m_BestResultCounter = m_JumpsOkCounter = 0;
    m_CurrentMultiplier = AD_MULTIPLIER_BIG;
}

UpgradeInfos OfferManager::ProcessUpgradeButtons(UpgradeInfos buttons) const {
    if (m_bFirstStart || !IsRewardedVideoAvailable())
        return buttons;
    for (auto& [kind, info] : buttons) {
        // The comparison is strict: with 50 gold, an upgrade for 50 is left as it came, while one
        // for 80 becomes an offer. Before the first fall m_CanUpgradeForAd is still false, so the
        // one for 80 is switched off instead.
        if (m_Inventory->Gold() < info.UpgradeCost)
            info.IsActive = info.AdOffer = m_CanUpgradeForAd;
    }
    return buttons;
}

void OfferManager::OnEnterState(GameStateType state) {
    if (state == GameStateType::Run)
        OnRun();
    else if (state == GameStateType::Fall)
        OnFall();
    else if (state == GameStateType::OnReward) // Once a run, which the final slide is not.
        m_AchievementManager->AddValue(JUMPS_RATE_US, 1);
}

void OfferManager::OnFall() {
    m_CanUpgradeForAd = true;
    ++m_JumpsOkCounter;
}

void OfferManager::ChooseMultiplier() {
    const bool isFirstFlight = m_JumpsOkCounter == 1;
    // m_PrevBestResult holds the count from the run's start. A first record takes the counter from
    // 0 to 1 while the former stays 0, which qualifies. In the next run both are 1, so the same
    // record does not count twice.
    const bool isFirstRecord = m_BestResultCounter == 1 && m_PrevBestResult != 1;
    const bool big = isFirstFlight || isFirstRecord || !m_bBigMultDeclined;
    m_CurrentMultiplier = big ? AD_MULTIPLIER_BIG : AD_MULTIPLIER_NORMAL;
}

void OfferManager::OnClaimGold(Sender sender, const WndEvent& claim) {
    // An advertisement that is still to end has nothing left to multiply.
    if (m_Source == Ref<Object>(claim.Wnd))
        m_Source = nullptr;

    // Rules are checked nowhere else, so a target reached between two claims takes effect at the
    // next one.
    EvaluateRules();
    // Only a plain claim that comes from elsewhere counts as turning the offer down; the offline
    // reward is left out.
    if (sender.Get() != this && claim.Multiplier == 1 && claim.WndType != WndType::OfflineReward)
        m_bBigMultDeclined = true;
}

void OfferManager::ClaimGoldAdBtnClicked(Sender sender, const Event&) {
    m_CurrentRewardedAdType = RewardedAdType::ClaimGold;
    ShowRewardedVideoButtonClicked(sender);
}

void OfferManager::OnUpgradeAdBtnClicked(Sender sender, const Event&) {
    m_CurrentRewardedAdType = RewardedAdType::Upgrade;
    ShowRewardedVideoButtonClicked(sender);
}

void OfferManager::ShowRewardedVideoButtonClicked(Sender sender) {
    // Stored before the show, so that it is in place whenever the close arrives. A later click
    // replaces it, and the close then pays the newer source.
    m_Source = sender;
    m_AdProvider->ShowRewarded();
}

void OfferManager::OnRewardedClosed(const RewardedVideoClosed& closed) {
    if (m_CurrentRewardedAdType == RewardedAdType::None)
        return;
    // Without a source there is nothing left to pay: a second close, or one after a plain claim.
    const bool paid = closed.Success && m_Source;
    // An unpaid gold claim still has an effect, the declined mark, so it is handled either way; an
    // unpaid upgrade changes nothing.
    if (m_CurrentRewardedAdType == RewardedAdType::ClaimGold)
        PayGoldClaim(paid);
    else if (paid)
        PayUpgrade();
    // Listeners hear of the close after any payment has been made, and hear of an unpaid one too.
    OnSendEvent.Invoke(nullptr, closed);
}

void OfferManager::PayGoldClaim(bool paid) {
    if (!paid) {
        m_bBigMultDeclined = true;
        return;
    }
    // The window knows what it offered; the current multiplier may have changed since, if only by
    // the advertisement's own pause.
    if (const Ref<RewardWnd> wnd = std::exchange(m_Source, nullptr).As<RewardWnd>()) {
        // Only a paid big multiplier keeps the next runs big; a paid normal one leaves the mark as
        // it was.
        if (wnd->AdMultiplier() == AD_MULTIPLIER_BIG)
            m_bBigMultDeclined = false;
        OnSendEvent.Invoke(this, ClaimGold_Rewarded(EventType::OnClaimGold_Rewarded, wnd,
                                                    wnd->AdMultiplier(), true));
    }
    // Stands outside the window check, because the advertisement was watched whether or not a
    // claim could be sent.
    CountRewarded();
}

void OfferManager::PayUpgrade() {
    m_CanUpgradeForAd = true;
    std::exchange(m_Source, nullptr).As<UpgradeButton>()->OnAdWatched();
    CountRewarded();
}

void OfferManager::CountRewarded() {
    // Carries the advertisement over a promotion wait: when the wait ends, the new count starts at
    // 1 if this is set, however many were watched.
    m_bRewardedJustWatched = true;
    m_AchievementManager->AddValue(REWARDED_SUCCESS, 1);
}

// Moves the promotion from phase to phase. Reaching the distance or the advertisement count makes
// an offer and starts a wait; the end of the wait starts a new count.
void OfferManager::EvaluateRules() {
    const int now = utils::GetDateTimeTimestamp_min();
    // Has to precede the check, or the time rules would be judged by the time of the previous
    // claim.
    m_AchievementManager->SetValueWithTag({TIME}, now);
    const Achievements unlocked = m_AchievementManager->CheckAchievements(
        Names{JUMPS_RATE_US, DISTANCE, REWARDED_SUCCESS, REWARDED_SUCCESS_TIME, TIME});
    const auto take = [&](const char* rule) {
        if (std::ranges::find(unlocked, rule, &Achievement::Name) == unlocked.end())
            return false;
        // Removal makes a rule fire once. RATE_US returns only when Init defines it again, while
        // the promotion's phases define their successors below. Those wait for the next claim,
        // since `unlocked` was gathered before.
        m_AchievementManager->RemoveAchievement(rule);
        return true;
    };

    if (take(RATE_US))
        OnSendEvent.Invoke(nullptr, InventoryEvent(EventType::ShowRateUs, now));

    // The promotion is in one of these phases at a time.
    if (take(DISTANCE) || take(REWARDED_SUCCESS))
        OfferRobux(now);
    else if (take(REWARDED_SUCCESS_TIME))
        TrackRobuxCount(std::exchange(m_bRewardedJustWatched, false) ? 1 : 0);
}

void OfferManager::TrackRateUs(int lastShown, int jumpsTotal) {
    AchievementManager& rules = *m_AchievementManager;
    // A newer player is prompted by runs alone: a total of 7 starts the property at 7, and it is
    // met three runs later, at 10.
    if (jumpsTotal < RunsBeforeFirstPrompt) {
        rules.DefineProperty(JUMPS_RATE_US, jumpsTotal, ACTIVE_IF_EQUALS_TO, RunsBeforeFirstPrompt,
                             {JUMPS_RATE_US});
        rules.DefineAchievement(RATE_US, {JUMPS_RATE_US});
        return;
    }
    rules.DefineProperty(JUMPS_RATE_US, 0, ACTIVE_IF_GREATER_THAN_OR_EQUALS_TO,
                         RunsBeforeLaterPrompt, {JUMPS_RATE_US});
    // Starts at the last prompt's time and so stays unmet until EvaluateRules supplies the current
    // one. A prompt at minute 5000 allows the next from 6380.
    rules.DefineProperty(RateUsTime, lastShown, ACTIVE_IF_GREATER_THAN_OR_EQUALS_TO,
                         SaturatingAdd(lastShown, MinutesBetweenPrompts), {TIME});
    rules.DefineAchievement(RATE_US, Names{JUMPS_RATE_US, RateUsTime});
}

void OfferManager::InitRobloxStuff(const std::string& robloxConfigUrl) {
    Service<Http>().Send({.url = robloxConfigUrl, .timeoutSeconds = ConfigTimeoutSeconds},
                         {this, &OfferManager::OnRobloxConfig});
}

void OfferManager::OnRobloxConfig(const HttpResponse& response) {
    if (!response.Succeeded()) {
        Log::Warning("\nException Caught!");
        Log::Warning("Message :{} ", response.error);
    } else if (const auto config = ParseRewardConfig(response.body)) {
        StartRobloxRules(*config);
    }
}

void OfferManager::StartRobloxRules(const RobloxRewardConfig& config) {
    m_RewardedNeededForRobux = config.needAds;
    // Hours become minutes, so 24 gives 1440. Both values must be set before the Track methods
    // below, which read them.
    m_RobuxEarnInterval = SaturatingMultiply(config.delay, 60);
    // A second config must not leave the phase of the first running beside its own.
    for (const char* phase : {DISTANCE, REWARDED_SUCCESS_TIME, REWARDED_SUCCESS})
        m_AchievementManager->RemoveAchievement(phase);

    // Picks the phase the player is in: distance not reached, still waiting since the last reward,
    // or counting. Advertisements already watched are credited up to one short of the target: with
    // 5 needed and 9 watched the count starts at 4, so one more is required.
    const int lastReward = m_Inventory->RobloxLastRewardTime();
    if (m_Inventory->BestResult() < Constants::ROBLOOX_MIN_DIST)
        DefineRule(DISTANCE, 0, ACTIVE_IF_GREATER_THAN, Constants::ROBLOOX_MIN_DIST, DISTANCE);
    else if (utils::GetDateTimeTimestamp_min() < SaturatingAdd(lastReward, m_RobuxEarnInterval))
        TrackRobuxDelay(lastReward);
    else
        TrackRobuxCount(
            std::min(m_Inventory->RewardedWatched(), SaturatingSubtract(config.needAds, 1)));
}

// The TIME tag lets EvaluateRules advance this property. The comparison is strict: a start of 1000
// and an interval of 1440 unlock from minute 2441.
void OfferManager::TrackRobuxDelay(int start) {
    DefineRule(REWARDED_SUCCESS_TIME, start, ACTIVE_IF_GREATER_THAN,
               SaturatingAdd(start, m_RobuxEarnInterval), TIME);
}

void OfferManager::TrackRobuxCount(int watched) {
    // Several advertisements can be watched between two claims, so the count may pass its target.
    DefineRule(REWARDED_SUCCESS, watched, ACTIVE_IF_GREATER_THAN_OR_EQUALS_TO,
               m_RewardedNeededForRobux, REWARDED_SUCCESS);
}

void OfferManager::OfferRobux(int now) {
    // Defined before listeners are told, so the wait runs from the offer and does not depend on
    // what they do with it.
    TrackRobuxDelay(now);
    OnSendEvent.Invoke(nullptr, ValueEvent<int>(EventType::RobloxConditionTriggered, now));
}

void OfferManager::DefineRule(const char* name, int initial, Constraint activation, int target,
                              const char* tag) {
    m_AchievementManager->DefineProperty(name, initial, activation, target, {tag}, true);
    m_AchievementManager->DefineAchievement(name, {name});
}

} // namespace Vaultrix::Scripts
