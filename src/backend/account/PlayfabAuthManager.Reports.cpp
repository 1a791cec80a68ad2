// What the account tells the backend unasked. Nothing waits for a report, and none is repeated.

#include "backend/account/PlayfabAuthManager.h"
#include "kernel/services/cloud/ICloudScriptManager.h"
#include "kernel/services/marketing/IAdsManager.h"
#include "kernel/services/marketing/IInstallReferrerProvider.h"

namespace CorvexFramework::Playfab {
namespace {

constexpr bool LogStreamEvent = true;

Json NullIfEmpty(const std::string& text) {
    return text.empty() ? Json() : Json(text);
}

} // namespace

struct PlayfabAuthManager::AdReportResponse {
    static void Describe(TypeBuilder<AdReportResponse>&) {}
};

struct PlayfabAuthManager::ReportReferrerResponse {
    static void Describe(TypeBuilder<ReportReferrerResponse>& type) {
        type.Field("code", &ReportReferrerResponse::code);
    }

    int code = 0;
};

void PlayfabAuthManager::StartAdReports() {
    ads = GetApp().GetModule<IAdsManager>();
    cloudScript = GetApp().GetModule<ICloudScriptManager>();
    if (!ads)
        return;
    ads->OnRewardedSuccessfully.Add(this, &PlayfabAuthManager::ReportRewardedAd);
    ads->OnInterstitialWatched.Add(this, &PlayfabAuthManager::ReportInterstitialAd);
}

void PlayfabAuthManager::ReportInterstitialAd() {
    ReportAd("ReportInterstitialAd", {});
}

void PlayfabAuthManager::ReportRewardedAd(const std::string& placement) {
    ReportAd("ReportRewardedAd", {{"placement", placement}});
}

void PlayfabAuthManager::ReportAd(const std::string& function, const Json::Members& details) {
    if (!cloudScript)
        return;
    Json report;
    report.Set("userId", NullIfEmpty(profile ? profile->Id() : ""));
    report.Merge(details);
    report.Set("advertisementId", NullIfEmpty(loggedInCustomId));
    cloudScript->ExecuteCloudScript<AdReportResponse>(function, report, LogStreamEvent);
}

void PlayfabAuthManager::ReportInstallReferrer() {
    const auto provider = GetApp().GetModule<IInstallReferrerProvider>();
    if (!provider)
        return;
    provider->GetReferrer().Done(this, [this](const InstallReferrer& install) {
        if (const auto scripts = GetApp().GetModule<ICloudScriptManager>()) {
            scripts->ExecuteCloudScript<ReportReferrerResponse>(
                "ReportInstallReferrer", Json::Members{{"referrer", install.referrer}},
                LogStreamEvent);
        }
    });
}

} // namespace CorvexFramework::Playfab
