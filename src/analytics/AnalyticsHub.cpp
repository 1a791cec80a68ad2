/*
 * Passes each analytics report on to every submodule that is an analytics manager, after writing
 * it to the log. Reports about advertisements arrive by themselves, through the events that OnInit
 * subscribes to; purchases, level-ups and custom events come from direct calls. The first purchase
 * and the first watched advertisement are also reported separately, once, with a flag in the
 * preferences to remember it.
 */
#include "analytics/AnalyticsHub.h"

#include "kernel/services/marketing/IAdsManager.h"
#include "platform/device/Preferences.h"

namespace CorvexFramework::AnalyticsHub {

namespace {

// The presence of the key is what counts, not its value. The flag is set after the report, so one
// that throws is tried again next time, and it is saved at once so that it does not depend on a
// later save.
void OnceEver(std::string_view flag, const std::function<void()>& report) {
    Preferences& preferences = Service<Preferences>();
    if (preferences.HasKey(flag))
        return;
    report();
    preferences.SetInt(flag, 1);
    preferences.Save();
}

} // namespace

void AnalyticsHub::Describe(TypeBuilder<AnalyticsHub>& type) {
    type.Base<CompositeModule>().Base<IAnalyticsManager>();
}

void AnalyticsHub::OnInit() {
    const Ref<IAdsManager> ads = GetApp().GetModule<IAdsManager>();
    // A game without an ads module still gets its other reports; there is just nothing to
    // subscribe to.
    if (!ads)
        return;
    ads->OnRewardedShowStarted.Add(this, &AnalyticsHub::LogRewardedVideoStarted);
    ads->OnRewardedSuccessfully.Add(this, &AnalyticsHub::LogRewardedVideoSuccess);
    ads->OnRewardedAttemptToShow.Add(this, &AnalyticsHub::LogRewardedVideoAttemptToShow);
    ads->OnInterstitialWatched.Add(this, &AnalyticsHub::LogInterstitialWatched);
    // Unpacks the single argument of the event into the three that the report takes. The error
    // message travels as the error code, which suits AppLovinMaxManager, as it puts the SDK's
    // numeric code there.
    ads->OnRewardedError.Add(this, [this](const RewardedAdErrorArgs& error) {
        LogRewardedVideoError(error.placementId, error.errorType, error.errorMessage);
    });
}

// `call` is a pointer to a method of IAnalyticsManager, invoked on each submodule in turn. The
// arguments are held by const reference because every submodule receives the same ones. With no
// submodules, the log line of the caller is all that remains.
template <class Call, class... Args>
void AnalyticsHub::PassOn(Call call, const Args&... args) const {
    for (const Ref<IAnalyticsManager>& module : GetSubmodules<IAnalyticsManager>())
        std::invoke(call, *module, args...);
}

void AnalyticsHub::LogEvent(const std::string& eventName, const Json::Members& args) {
    Log::Info("ANALYTICS EVENT: {}", eventName);
    PassOn(&IAnalyticsManager::LogEvent, eventName, args);
}

void AnalyticsHub::LogPurchase(const std::string& productId, const std::string& currencyCode,
                               Price price, const std::string& transactionId) {
    Log::Info("ANALYTICS PURCHASE EVENT: {}", productId);
    // The first purchase produces two reports, LogFirstPurchase and then LogPurchase; later ones
    // produce only the second.
    OnceEver(MADE_PURCHASE, [&] { LogFirstPurchase(productId); });
    PassOn(&IAnalyticsManager::LogPurchase, productId, currencyCode, price, transactionId);
}

// Does not check the flag itself. The limit to one report lies in LogPurchase, so a direct call is
// always passed on.
void AnalyticsHub::LogFirstPurchase(const std::string& productId) {
    Log::Info("ANALYTICS FIRST PURCHASE EVENT: {}", productId);
    PassOn(&IAnalyticsManager::LogFirstPurchase, productId);
}

void AnalyticsHub::LogRewardedVideoStarted(const std::string& placementId) {
    Log::Info("ANALYTICS REWARDED STARTED: {}", placementId);
    PassOn(&IAnalyticsManager::LogRewardedVideoStarted, placementId);
}

void AnalyticsHub::LogFirstAdWatched(const std::string& placementId) {
    Log::Info("ANALYTICS FIRST REWARDED SUCCESS: {}", placementId);
    PassOn(&IAnalyticsManager::LogFirstAdWatched, placementId);
}

// The name depends on the ads module: AppLovinMaxManager raises this event with the ad unit, but
// the attempt and the start with the placement of the request.
void AnalyticsHub::LogRewardedVideoSuccess(const std::string& placementId) {
    Log::Info("ANALYTICS REWARDED SUCCESS: {}", placementId);
    OnceEver(WATCHED_AD, [&] { LogFirstAdWatched(placementId); });
    PassOn(&IAnalyticsManager::LogRewardedVideoSuccess, placementId);
}

void AnalyticsHub::LogRewardedVideoAttemptToShow(const std::string& placementId) {
    Log::Info("ANALYTICS REWARDED ATTEMPT: {}", placementId);
    PassOn(&IAnalyticsManager::LogRewardedVideoAttemptToShow, placementId);
}

void AnalyticsHub::LogInterstitialWatched() {
    Log::Info("ANALYTICS INTERSTITIAL");
    PassOn(&IAnalyticsManager::LogInterstitialWatched);
}

void AnalyticsHub::LogRewardedVideoError(const std::string& placementId,
                                         const std::string& errorType,
                                         const std::string& errorCode) {
    // The log shows the placement alone; the type and the code reach only the submodules.
    Log::Info("ANALYTICS REWARDED ERROR: {}", placementId);
    PassOn(&IAnalyticsManager::LogRewardedVideoError, placementId, errorType, errorCode);
}

void AnalyticsHub::LogLevelUp(int level) {
    Log::Info("ANALYTICS LEVEL UP: {}", level);
    PassOn(&IAnalyticsManager::LogLevelUp, level);
}

} // namespace CorvexFramework::AnalyticsHub
