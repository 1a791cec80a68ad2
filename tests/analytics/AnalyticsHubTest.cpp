/*
 * Checks what the analytics hub writes to the log and what its services record for sending. Start
 * boots the hub beside the dummy ads module, waits for the requests of the boot and clears the
 * log, so that a test sees only its own output. Events come from calls on the hub or from the ads
 * module, which the hub listens to. TakeSent then reads and deletes the journal file that stands
 * in for the network.
 */
#include "analytics/AnalyticsHub.h"

#include "ads/DummyAdsManager.h"
#include "analytics/RegisterTypes.h"
#include "platform/base/Files.h"
#include "platform/base/Text.h"
#include "platform/sdk/analytics/AnalyticsSdk.h"
#include "support/BackendTest.h"

namespace Testing {
namespace {

class AnalyticsHubTest : public BackendTest {
protected:
    AnalyticsHubTest() { RegisterAnalyticsTypes(GetTypes()); }

    void Start(const std::string& hubTemplate = "Modules/AnalyticsHub") {
        BootOnline(
            {Use<IAdsManager, AdsManager::DummyAdsManager>(),
             Use<IAnalyticsManager, AnalyticsHub::AnalyticsHub>(Link::NullPath, hubTemplate)});
        // Services may depend on remote settings, so these have to arrive before a test logs
        // anything.
        FinishRequests();
        TakeLog(Log::Level::Info);
    }

    /// The file's lines since the last call, each as its service, name and parameters.
    std::vector<std::string> TakeSent() {
        const std::filesystem::path file = DataFolder() / AnalyticsJournal::FileName;
        std::vector<std::string> sent;
        // No file means that nothing was sent, and gives an empty list.
        for (const std::string& line : Text::Split(Files::Read(file).value_or(""), '\n')) {
            if (line.empty())
                continue;
            const Json event = Json::Parse(line);
            sent.push_back(fmt::format("{} {} {}", event["service"].AsString(),
                                       event["name"].AsString(), event["parameters"].Dump()));
        }
        // Deleting the file makes the next call return only new lines. Removing a file that does
        // not exist is no error.
        std::filesystem::remove(file);
        return sent;
    }

    static Ref<IAnalyticsManager> Hub() { return Get<IAnalyticsManager>(); }
};

TEST_F(AnalyticsHubTest, AdvertisementsReachTheirServicesAndOnlyOneIsEverTheFirst) {
    Start();
    // The dummy module raises attempt, start, success and close for this. The close leaves no line
    // in the log.
    Await(Get<IAdsManager>()->ShowRewarded("chest"));
    Get<IAdsManager>()->OnInterstitialWatched.Invoke();
    // The message is set but not the placement, and the logged line ends after its colon.
    Get<IAdsManager>()->OnRewardedError.Invoke({.errorMessage = "204"});

    EXPECT_THAT(
        TakeLog(Log::Level::Info),
        ElementsAre("ANALYTICS REWARDED ATTEMPT: chest", "ANALYTICS REWARDED STARTED: chest",
                    "ANALYTICS REWARDED SUCCESS: chest", "ANALYTICS FIRST REWARDED SUCCESS: chest",
                    "ANALYTICS INTERSTITIAL", "ANALYTICS REWARDED ERROR: "));
    // Each service has its own event names and parameters, and Tenjin gets nothing for the
    // interstitial. The error is logged but sent to none of them.
    EXPECT_THAT(
        TakeSent(),
        ElementsAre(R"(AppsFlyer af_ad_view {"af_adrev_ad_type":"chest","af_currency":"USD",)"
                    R"("af_revenue":"0.01"})",
                    "Tenjin rewarded_ad_success {}", "AppMetrica rewarded_ad_success {}",
                    R"(AppsFlyer interstitial_watched {"af_currency":"USD","af_revenue":"0.006"})",
                    "AppMetrica interstitial_watched {}"));

    // The first success is remembered across boots of the same device, so the "FIRST" line does
    // not come again.
    Start();
    Hub()->LogRewardedVideoSuccess("chest");
    EXPECT_THAT(TakeLog(Log::Level::Info), ElementsAre("ANALYTICS REWARDED SUCCESS: chest"));
}

TEST_F(AnalyticsHubTest, PurchasesLevelsAndCustomEventsAreSentAsText) {
    Start();
    // The price is a whole number with its count of decimals: 499 with 2 is sent as 4.99.
    Hub()->LogPurchase("hat", "EUR", {499, 2}, "t1");
    Hub()->LogLevelUp(7);
    // Covers the conversions to text: the first of two values for "a" wins, null stays null, true
    // becomes "True", and the line break is escaped so that the event stays on one line of the
    // journal.
    Hub()->LogEvent("run", {{"a", 1}, {"b", nullptr}, {"a", 2}, {"c", true}, {"d", "two\nlines"}});
    EXPECT_THAT(TakeSent(),
                ElementsAre(R"(AppsFlyer af_purchase {"af_content_id":"hat","af_price":"4.99",)"
                            R"("af_currency":"EUR","af_revenue":"4.99"})",
                            R"(AppsFlyer af_level_achieved {"af_level":"7"})",
                            R"(AppsFlyer run {"a":"1","b":null,"c":"True","d":"two\nlines"})"));

    Hub()->LogPurchase("pet", "EUR", {1, 0}, "t2");
    // Covers everything since Start. The second purchase has no "FIRST" line.
    EXPECT_THAT(TakeLog(Log::Level::Info),
                ElementsAre("ANALYTICS PURCHASE EVENT: hat", "ANALYTICS FIRST PURCHASE EVENT: hat",
                            "ANALYTICS LEVEL UP: 7", "ANALYTICS EVENT: run",
                            "ANALYTICS PURCHASE EVENT: pet"));
    TakeSent();

    // Overrides a single field of one child of the packaged template and leaves the rest as it is.
    WriteAsset("Quiet.json", R"({"template": "Modules/AnalyticsHub", "children": [
        {"name": "Appsflyer", "components": {"AppsflyerManager": {"trackCustomEvents": false}}}]})");
    Start("Quiet");
    // Custom events are recorded by AppsFlyer alone, so switching them off there leaves the
    // journal empty.
    Hub()->LogEvent("run", {});
    EXPECT_THAT(TakeSent(), IsEmpty());
}

TEST_F(AnalyticsHubTest, TenjinSendsOnlyWhatItsRemoteRecordAllows) {
    const struct {
        const char* record;
        int events;
    } cases[] = {{R"({"logRewardedAds": true})", 1},
                 {R"({"enabled": true})", 0},
                 {R"({"enabled": false, "logRewardedAds": true})", 0}};
    for (const auto& [record, events] : cases) {
        WriteAsset("Server/TenjinConfig.json", record);
        Start();
        Hub()->LogRewardedVideoSuccess("chest");
        EXPECT_THAT(TakeSent(), Contains(StartsWith("Tenjin")).Times(events)) << record;
        // The next case must start from its own record, with neither this device nor this server
        // left over.
        SwitchDevice();
        StopServer();
    }
}

} // namespace
} // namespace Testing
