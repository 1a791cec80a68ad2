/*
 * Translates analytics calls into AppsFlyer events whose parameters are all text. GetInitPromise
 * hands over the key and starts the SDK, and the Log methods then send one event each through the
 * same service. Only LogEvent can be switched off by a setting; purchases, advertisements and
 * levels are sent regardless.
 */
#include "analytics/AppsflyerManager.h"

#include "platform/base/BoolText.h"
#include "platform/sdk/analytics/AnalyticsSdk.h"

namespace CorvexFramework::Appsflyer {

namespace {

/// What one view is taken to earn, in US dollars.
constexpr char RewardedRevenue[] = "0.01";
// Text, as the parameters are. A thousand interstitials count as 6 dollars, a thousand rewarded
// views as 10.
constexpr char InterstitialRevenue[] = "0.006";

AppsflyerSdk& Sdk() {
    return Service<AppsflyerSdk>();
}

// A null becomes an empty optional, so the name is still sent but without a value. Numbers, arrays
// and objects go out as their JSON text, the number 5 as "5".
std::optional<std::string> TextOf(const Json& value) {
    if (value.IsNull())
        return {};
    if (value.IsBool())
        return BoolText(value.AsBool());
    // Dump would put quotation marks around a string, so strings are taken as they are.
    return value.IsString() ? value.AsString() : value.Dump();
}

} // namespace

void AppsflyerManager::Describe(TypeBuilder<AppsflyerManager>& type) {
    type.Base<AnalyticsModule>()
        .Field("devKey", &AppsflyerManager::devKey)
        .Field("iOSAppId", &AppsflyerManager::iOSAppId)
        .Field("trackCustomEvents", &AppsflyerManager::trackCustomEvents);
}

IPromise<> AppsflyerManager::GetInitPromise() {
    // The key has to be set before the start. The promise returned below is already resolved and
    // does not wait for the SDK to connect.
    Sdk().SetKey(devKey);
    Sdk().Start();
    Log::Info("Appsflyer initialized");
    return Promise<>::Resolved();
}

void AppsflyerManager::LogEvent(const std::string& eventName, const Json::Members& args) {
    if (!trackCustomEvents)
        return;
    AnalyticsSdk::Parameters parameters;
    for (const auto& [name, value] : args) {
        // Looks through what has been added so far, so with a=1, b=2, a=3 the last pair is
        // skipped.
        if (!std::ranges::count(parameters, name, [](const auto& each) { return each.first; }))
            parameters.emplace_back(name, TextOf(value));
    }
    Sdk().SendEvent(eventName, parameters);
}

void AppsflyerManager::LogPurchase(const std::string& productId, const std::string& currencyCode,
                                   Price price, const std::string&) {
    // The price fills both the price and the revenue parameter; the transaction id is not sent.
    Sdk().SendEvent("af_purchase", {{"af_content_id", productId},
                                    {"af_price", price.ToString()},
                                    {"af_currency", currencyCode},
                                    {"af_revenue", price.ToString()}});
}

void AppsflyerManager::LogRewardedVideoSuccess(const std::string& placementId) {
    Sdk().SendEvent("af_ad_view", {{"af_adrev_ad_type", placementId},
                                   {"af_currency", "USD"},
                                   {"af_revenue", RewardedRevenue}});
}

void AppsflyerManager::LogInterstitialWatched() {
    Sdk().SendEvent("interstitial_watched",
                    {{"af_currency", "USD"}, {"af_revenue", InterstitialRevenue}});
}

void AppsflyerManager::LogLevelUp(int level) {
    Sdk().SendEvent("af_level_achieved", {{"af_level", fmt::to_string(level)}});
}

} // namespace CorvexFramework::Appsflyer
