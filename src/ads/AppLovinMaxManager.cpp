/*
 * Drives rewarded and interstitial advertisements through the SDK's callbacks. Once the SDK is
 * ready, both formats connect their handlers and ask for a first load; after that, displays,
 * failures and dismissals each lead to another, spaced by WaitAfter. A show hands out a promise
 * that is kept in a member until a later callback settles it. For rewarded shows, `rewarded`
 * carries the news from the reward callback to the dismissal, which decides the result.
 */
#include "ads/AppLovinMaxManager.h"

#include "kernel/App.h"
#include "kernel/boot/IBoot.h"
#include "kernel/services/ITimer.h"
#include "platform/base/BoolText.h"
#include "platform/sdk/ads/AdMediation.h"
#include "ui/dialogs/AdLoadingWindow.h"

namespace CorvexFramework::AppLovin {

namespace {

/// In seconds.
constexpr float LoadingTimeout = 10;

AdMediation& Sdk() {
    return Service<AdMediation>();
}

/// Written whatever the settings say.
template <class... Args>
void Note(fmt::format_string<Args...> format, Args&&... args) {
    Log::Info("MAX SDK: " + fmt::format(format, std::forward<Args>(args)...));
}

// Fills in the message only. Listeners find the other members, such as the placement, at their
// defaults.
RewardedAdErrorArgs ErrorOf(int errorCode) {
    return {.errorMessage = fmt::to_string(errorCode)};
}

} // namespace

void AppLovinMaxManager::Describe(TypeBuilder<AppLovinMaxManager>& type) {
    type.Base<Module>().Base<IAdsManager>().Attribute(Configurable<AppLovinMaxConfig>());
}

IPromise<> AppLovinMaxManager::GetInitPromise() {
    Sdk().SetSdkKey(Config().key);
    // The wallet is looked up only when all modules are initialised. Until then it is null, and
    // GetIntertitialRules falls back on the default rule.
    App::WaitForState(AppState::ModulesInitialized, this,
                      [this] { wallet = GetApp().GetModule<IWalletManager>(); });
    Sdk().Initialize();
    // Returning to the game is another chance to load. TryLoadRewardedAd does nothing if an
    // advertisement is ready, and waits if the last attempt is too recent.
    GetApp().Boot()->OnFocused.Add(this, [this](bool focused) {
        if (focused)
            TryLoadRewardedAd();
    });
    Sdk().OnInitialized.Add(this, &AppLovinMaxManager::HandleSdkReady);
    return Promise<>::Resolved();
}

void AppLovinMaxManager::HandleSdkReady() {
    if (Config().showMediationDebugger)
        Sdk().ShowMediationDebugger();
    Sdk().SetHasUserConsent(true);
    SetUpRewarded();
    SetUpInterstitial();
    if (Config().useBanner)
        Sdk().CreateBanner(Config().bannerId);
    Log("Applovin Max module initialized");
}

// With an interval of 3 and the last attempt at 10, a call at 11.5 finds the next one due at 13
// and returns 1.5; from 13 on it returns none. The stored times start at 0, so a first load also
// waits while the clock reads less than the interval.
std::optional<float> AppLovinMaxManager::WaitAfter(double lastAttempt) const {
    const double now = GetClock().RealTime();
    const double due = lastAttempt + Config().minTimeBetweenLoadingAttempts;
    return HasReached(now, due) ? std::nullopt : std::optional(static_cast<float>(due - now));
}

void AppLovinMaxManager::SetBannerShown(bool shown) {
    bannerShown.SetValue(shown);
    Sdk().SetBannerShown(Config().bannerId, shown);
}

void AppLovinMaxManager::SetUpRewarded() {
    AdCallbacks& callbacks = Sdk().rewarded;
    callbacks.OnLoaded.Add(this, &AppLovinMaxManager::HandleRewardedLoaded);
    callbacks.OnLoadFailed.Add(this, &AppLovinMaxManager::HandleRewardedLoadFailed);
    callbacks.OnFailedToDisplay.Add(this, &AppLovinMaxManager::HandleRewardedFailedToDisplay);
    callbacks.OnDisplayed.Add(this, &AppLovinMaxManager::HandleRewardedDisplayed);
    callbacks.OnClicked.Add(this, [](const std::string&) { Note("Rewarded ad clicked"); });
    callbacks.OnHidden.Add(this, &AppLovinMaxManager::HandleRewardedHidden);
    // Only records the reward. The promise is settled in HandleRewardedHidden, when the player is
    // back from the advertisement.
    Sdk().OnReceivedReward.Add(this, [this](const std::string&, const AdReward&) {
        Note("Rewarded received");
        rewarded = true;
    });
    // Comes after the handlers are connected, so that no outcome of this load is missed.
    TryLoadRewardedAd();
}

bool AppLovinMaxManager::IsRewardedReady() const {
    return Sdk().IsReady(AdFormat::Rewarded, Config().rewardedId);
}

void AppLovinMaxManager::TryLoadRewardedAd() {
    Note("trying to load rewarded ad.");
    if (IsRewardedReady())
        return Note("ad already loaded. Ignoring...");
    // A call that comes too soon is put off, not dropped: it runs again after the remaining time
    // and checks everything anew. By then another call may have loaded an advertisement or started
    // a fresh interval.
    if (const std::optional<float> wait = WaitAfter(lastRewardedLoadAttempt)) {
        Note("Asked to load rewarded too soon. Will try again in {} seconds.", *wait);
        return GetApp().Timer()->WaitFor(*wait).Done(this, &AppLovinMaxManager::TryLoadRewardedAd);
    }
    Note("Started loading rewarded ad.");
    // Stamped when the load starts, not when it ends, so failed attempts count towards the spacing
    // too.
    lastRewardedLoadAttempt = GetClock().RealTime();
    Sdk().Load(AdFormat::Rewarded, Config().rewardedId);
}

IPromise<RewardedShowResult> AppLovinMaxManager::ShowRewarded(const std::string& placementId) {
    // A refusal leaves the show in progress, if there is one, to earn its reward.
    if (!IsRewardedReady()) {
        // Prepares for a later request; this one is refused without waiting for the load.
        TryLoadRewardedAd();
        return Promise<RewardedShowResult>::Resolved(RewardedShowResult::NotReady);
    }
    const auto result = Promise<RewardedShowResult>::Create();
    // Stored before Show, so that a callback finds it however early it comes. The local copy is
    // what the caller gets, because Resolve empties the member.
    rewardedPromise = result;
    // Clears what the previous show left, or else dismissing this one early would count as earned.
    rewarded = false;
    OnRewardedAttemptToShow.Invoke(placementId);
    OnRewardedShowStarted.Invoke(placementId);
    // Has to precede Show, so that it is in force when the advertisement takes over the screen.
    GetApp().Boot()->IgnoreNextPauseEvent();
    Sdk().Show(AdFormat::Rewarded, Config().rewardedId);
    return result;
}

IPromise<bool> AppLovinMaxManager::ShowRewardedWithLoadingWindow(const std::string& placementId) {
    using Utils::UI::AdLoadingWindow;
    const Ref<IWindowsManager> windows = GetApp().GetModule<IWindowsManager>();
    if (!windows)
        return Promise<bool>::Rejected(NotFoundError("There is no windows manager"));
    return windows->Show<AdLoadingWindow, AdLoadingWindow::Args, bool>(
        {.placementId = placementId, .timeout = LoadingTimeout, .adsManager = this});
}

void AppLovinMaxManager::Resolve(RewardedShowResult result) {
    // A show may be ended twice, for example by CancelRewardedShow and later by the dismissal
    // itself. The first result stands, and the second call only leaves a note.
    if (!rewardedPromise)
        return Note("Trying to resolved already resolved reward!");
    // The member is emptied before the promise resolves. A listener may start the next show from
    // within Resolve, and its new promise must not be wiped out afterwards.
    std::exchange(rewardedPromise, {}).Resolve(result);
    TryLoadRewardedAd();
}

float AppLovinMaxManager::GetTimeSinceAdClosed() const {
    return static_cast<float>(GetClock().RealTime() - adCloseTime);
}

void AppLovinMaxManager::HandleRewardedLoaded(const std::string&) {
    Note("Rewarded ad loaded");
    OnRewardedAdLoaded.Invoke();
}

void AppLovinMaxManager::HandleRewardedLoadFailed(const std::string&, int errorCode) {
    Note("Rewarded ad loading failed: {}", errorCode);
    OnRewardedError.Invoke(ErrorOf(errorCode));
    // Unscaled, unlike the other waits in this class, so that a slowed or stopped game clock does
    // not hold it up.
    const IPromise<> delay =
        GetApp().Timer()->WaitForUnscaled(Config().minTimeBetweenLoadingAttempts);
    delay.Done(this, &AppLovinMaxManager::TryLoadRewardedAd);
}

void AppLovinMaxManager::HandleRewardedFailedToDisplay(const std::string&, int errorCode) {
    Note("Rewarded ad failed to display: {}", errorCode);
    OnRewardedError.Invoke(ErrorOf(errorCode));
    Resolve(RewardedShowResult::Error);
    // Resolve tries to load as well, but only if a show was in progress. This later attempt covers
    // the other case, and is ignored if an advertisement is ready by then.
    const IPromise<> delay = GetApp().Timer()->WaitFor(Config().minTimeBetweenLoadingAttempts);
    delay.Done(this, &AppLovinMaxManager::TryLoadRewardedAd);
}

void AppLovinMaxManager::HandleRewardedDisplayed(const std::string& adUnit) {
    Note("Rewarded ad displayed");
    OnRewardedClosed.Invoke(adUnit);
    // Asks for the next advertisement while this one is still playing.
    TryLoadRewardedAd();
}

// The result rests on `rewarded`, so the reward callback has to come before this one; without it
// the show ends as Canceled.
void AppLovinMaxManager::HandleRewardedHidden(const std::string& adUnit) {
    Note("Rewarded ad dismissed. Reward earned: {}", BoolText(rewarded));
    // Set before the promise is settled, so that listeners who ask GetTimeSinceAdClosed already
    // count from this dismissal.
    adCloseTime = GetClock().RealTime();
    if (!rewarded)
        return Resolve(RewardedShowResult::Canceled);
    // A report that throws must not cost the player the reward.
    Log::Guard([&] { OnRewardedSuccessfully.Invoke(adUnit); });
    Resolve(RewardedShowResult::Success);
}

void AppLovinMaxManager::SetUpInterstitial() {
    AdCallbacks& callbacks = Sdk().interstitial;
    callbacks.OnFailedToDisplay.Add(this, &AppLovinMaxManager::HandleInterstitialFailedToDisplay);
    callbacks.OnDisplayed.Add(this, &AppLovinMaxManager::HandleInterstitialDisplayed);
    callbacks.OnLoaded.Add(this, [](const std::string&) { Note("Interstitial ad loaded"); });
    callbacks.OnLoadFailed.Add(this, &AppLovinMaxManager::HandleInterstitialLoadFailed);
    callbacks.OnHidden.Add(this, &AppLovinMaxManager::HandleInterstitialHidden);
    LoadInterstitialAd();
}

bool AppLovinMaxManager::IsInterstitialReady() const {
    return Sdk().IsReady(AdFormat::Interstitial, Config().interstitialId);
}

// Checks only the spacing and, unlike TryLoadRewardedAd, not whether an advertisement is already
// there.
void AppLovinMaxManager::LoadInterstitialAd() {
    if (const std::optional<float> wait = WaitAfter(lastInterstitialLoadAttempt)) {
        Note("Trying to load interstitial too soon. Will try again in {}", *wait);
        return GetApp().Timer()->WaitFor(*wait).Done(this, &AppLovinMaxManager::LoadInterstitialAd);
    }
    lastInterstitialLoadAttempt = GetClock().RealTime();
    Note("Trying to load interstitial");
    Sdk().Load(AdFormat::Interstitial, Config().interstitialId);
}

IPromise<> AppLovinMaxManager::ShowInterstitial(const std::string&) {
    const InterstitialRules rules = GetIntertitialRules();
    // With a frequency of 3, two requests raise the counter to 1 and 2 and resolve at once, and
    // the third tries to show. If nothing is loaded then, the counter stays at 3 and the next
    // request tries again, since only a show resets it. The order of the tests matters: the
    // right-hand one shows the advertisement.
    if (++interstitialCounter < rules.intersititalFrequency || !ActuallyShowIntersitial())
        return Promise<>::Resolved();
    interPromise = Promise<>::Create();
    interstitialCounter = 0;
    return interPromise;
}

// True means that the SDK was asked to show one, not that it has appeared. If it fails to display,
// HandleInterstitialFailedToDisplay settles the promise.
bool AppLovinMaxManager::ActuallyShowIntersitial() {
    if (!IsInterstitialReady()) {
        LoadInterstitialAd();
        return false;
    }
    Sdk().Show(AdFormat::Interstitial, Config().interstitialId);
    return true;
}

InterstitialRules AppLovinMaxManager::GetIntertitialRules() const {
    // The null test comes first because the country can be read only from a wallet.
    const bool custom = wallet && std::ranges::count(Config().customCountries, wallet->Country());
    return custom ? Config().customInterstitialRules : DefaultInterstitialRules();
}

// Reached from both a dismissal and a failure to display, which therefore look alike to the
// caller. With no promise pending it does nothing.
void AppLovinMaxManager::EndInterstitial() {
    if (interPromise)
        std::exchange(interPromise, {}).Resolve();
}

void AppLovinMaxManager::HandleInterstitialFailedToDisplay(const std::string&, int) {
    Note("Interstitial failed to display");
    EndInterstitial();
    LoadInterstitialAd();
}

void AppLovinMaxManager::HandleInterstitialDisplayed(const std::string&) {
    Note("Interstitial displayed");
    LoadInterstitialAd();
}

void AppLovinMaxManager::HandleInterstitialLoadFailed(const std::string&, int) {
    const IPromise<> delay = GetApp().Timer()->WaitFor(Config().minTimeBetweenLoadingAttempts);
    delay.Done(this, &AppLovinMaxManager::LoadInterstitialAd);
}

void AppLovinMaxManager::HandleInterstitialHidden(const std::string&) {
    // The caller's promise is settled before the event is raised. A failed display settles it too,
    // but raises no OnInterstitialWatched.
    EndInterstitial();
    OnInterstitialWatched.Invoke();
    LoadInterstitialAd();
}

} // namespace CorvexFramework::AppLovin
