/*
 * Checks which server scripts are called to report the install referrer and the ads a player has
 * watched. Store takes the place of the ad and referrer services, and a web server with prepared
 * answers records the requests. The test boots, raises both ad events, logs in once more and then
 * picks the script calls out of the recorded requests.
 */
#include "kernel/services/marketing/IAdsManager.h"
#include "kernel/services/marketing/IInstallReferrerProvider.h"
#include "platform/base/Files.h"
#include "support/BackendTest.h"
#include "support/web/WebServer.h"

namespace Testing {
namespace {

/// Shows nothing: the test raises its events.
struct Store final : Module, IAdsManager, IInstallReferrerProvider {
    static void Describe(TypeBuilder<Store>& type) {
        // The module is booted under IAdsManager alone but also supplies the referrer, so both
        // interfaces are named as its bases.
        type.Base<Module>().Base<IAdsManager>().Base<IInstallReferrerProvider>();
    }

    bool IsRewardedReady() const override { return false; }
    IPromise<RewardedShowResult> ShowRewarded(const std::string&) override { return {}; }
    IPromise<bool> ShowRewardedWithLoadingWindow(const std::string&) override { return {}; }
    bool IsInterstitialReady() const override { return false; }
    IPromise<> ShowInterstitial(const std::string&) override { return {}; }
    bool IsBannerEnabled() const override { return false; }
    IStatefulEvent<bool>& BannerShown() override { return bannerShown; }
    void SetBannerShown(bool) override {}

    IPromise<InstallReferrer> GetReferrer() override {
        return Promise<InstallReferrer>::Resolved({"a=b", {}, {}});
    }

    StatefulEvent<bool> bannerShown;
};

using ReportsTest = BackendTest;

TEST_F(ReportsTest, EachLoginReportsTheReferrerAndEachWatchedAdIsReported) {
    WebServer web;
    web.Serve("/Client/LoginWithCustomID", {R"({"code":200,"data":{"SessionTicket":"ticket",
        "InfoResultPayload":{"PlayerProfile":{"PlayerId":"P1"}}}})"});
    web.Serve("/Client/ExecuteCloudScript", {R"({"code":200,"data":{"FunctionResult":{}}})"});
    WriteAsset("Configs/PlayfabConfig.json", R"({"class": "PlayfabConfig", "titleId": "DEV00",
                                                 "useAdvertisementdIdForAuth": false})");
    // Written before the boot; this id comes back as "advertisementId" in both ad reports.
    Files::Write(DataFolder() / "device-id.txt", "D1");

    BootAgainst(web.Url(), {Use<IAdsManager, Store>()});
    Get<IAdsManager>()->OnRewardedSuccessfully.Invoke("generic");
    Get<IAdsManager>()->OnInterstitialWatched.Invoke();
    // Booting has already logged in once, so this second login accounts for the second referrer
    // report.
    Await(Auth()->LoginWithDeviceId());
    // The reports go out in the background and have to be finished before the recorded requests
    // are read.
    FinishRequests();

    std::vector<std::string> reports;
    for (const WebRequest& request : web.Requests()) {
        if (!request.target.ends_with("ExecuteCloudScript"))
            continue;
        const Json call = Json::Parse(request.body);
        EXPECT_EQ(call["GeneratePlayStreamEvent"], true);
        EXPECT_EQ(call["RevisionSelection"], "Live");
        reports.push_back(call["FunctionName"].AsString() + call["FunctionParameter"].Dump());
    }
    // The order of the calls is left open but not their number: a missing or additional report
    // fails the match. "P1" is the player id from the login answer.
    EXPECT_THAT(
        reports,
        UnorderedElementsAre(
            R"(ReportInstallReferrer{"referrer":"a=b"})",
            R"(ReportRewardedAd{"userId":"P1","placement":"generic","advertisementId":"D1"})",
            R"(ReportInterstitialAd{"userId":"P1","advertisementId":"D1"})",
            R"(ReportInstallReferrer{"referrer":"a=b"})"));
}

} // namespace
} // namespace Testing
