/*
 * Checks calls of server scripts and the configs fetched from title data. The fixture owns a web
 * server with prepared answers and already answers the login; Answer and Publish replace what it
 * gives for a call, so they have to come before the request that is to see them. Tests boot
 * against that server, against the regular test server or offline, and boot again to see what the
 * device has kept.
 */
#include "backend/Playfab.h"
#include "kernel/services/cloud/ICloudConfigManager.h"
#include "kernel/services/cloud/ICloudScriptManager.h"
#include "kernel/services/cloud/Wallet.h"
#include "support/BackendTest.h"
#include "support/web/WebServer.h"

namespace Testing {
namespace {

using Code = CloudScriptResponseCode;
using SharedData::Wallet;

struct Prices : Asset {
    static void Describe(TypeBuilder<Prices>& type) {
        type.Base<Asset>().Field("hat", &Prices::hat).Field("pet", &Prices::pet);
    }

    int hat = 0, pet = 0;
};

struct CloudTest : BackendTest {
    CloudTest() {
        GetTypes().Add<Prices>();
        // The packaged prices are 1 and 2 while published ones start at 10, so a value tells where
        // it came from.
        WriteAsset("Prices.json", R"({"class": "Prices", "hat": 1, "pet": 2})");
        Answer("LoginWithCustomID", R"({"SessionTicket":"ticket","InfoResultPayload":{}})");
    }

    void Answer(const std::string& call, const std::string& data) {
        // Wraps the data in the envelope of a successful answer: "{}" is served as
        // {"code":200,"data":{}}.
        web.Serve("/Client/" + call, {R"({"code":200,"data":)" + data + "}"});
    }

    void Publish(const std::string& key, const std::string& text) {
        // The text goes in as a JSON string, not as a nested object, so its quotes are escaped and
        // the client has to parse it a second time.
        Answer("GetTitleData", Json(Json::Members{{"Data", Json::Members{{key, text}}}}).Dump());
    }

    void KeepPricesInSync() {
        WriteAsset("Configs/PlayfabConfigManagerConfig.json",
                   R"({"class": "PlayfabConfigManagerConfig", "configsToSync": ["Prices"]})");
    }

    CloudScriptResult<Wallet> Run(const std::string& function) {
        return Await(Get<ICloudScriptManager>()->ExecuteCloudScript<Wallet>(function));
    }

    static Ref<Prices> CurrentPrices() { return GetResources().Load<Prices>("Prices"); }

    WebServer web;
};

TEST_F(CloudTest, ScriptsRunOnTheServerAndNeedASession) {
    BootOffline();
    EXPECT_EQ(Run("GetWallet").code, Code::NotLoggedIn);

    BootOnline();
    EXPECT_EQ(Run("GetWallet").code, Code::OK);
    EXPECT_EQ(Run("NoSuchFunction").code, Code::CloudFunctionNotFound);
    EXPECT_EQ(Run("ClaimQuestReward").code, Code::ScriptException);
    StopServer();
    EXPECT_EQ(Run("GetWallet").code, Code::NoInternet);
    EXPECT_FALSE(Auth()->Connected().Value());
}

TEST_F(CloudTest, EveryScriptAnswerBecomesACode) {
    BootAgainst(web.Url());
    // A result may be an object or a string that holds JSON itself. An empty object is a valid
    // wallet with 0 credits, whereas a missing result is an empty response. The last row breaks
    // the JSON of the whole answer, which counts as having no internet.
    const struct {
        const char* data;
        Code code;
        int credits;
    } cases[] = {{R"({"FunctionResult":{"rubyCredits":7}})", Code::OK, 7},
                 {R"({"FunctionResult":"{\"rubyCredits\":8}"})", Code::OK, 8},
                 {R"({"FunctionResult":{}})", Code::OK, 0},
                 {R"({})", Code::EmptyResponse, 0},
                 {R"({"Error":{"Error":"Other"}})", Code::BadRequest, 0},
                 {R"({"FunctionResult":"null"})", Code::InvalidJson, 0},
                 {R"({"FunctionResult":{"rubyCredits":"many"}})", Code::InvalidJson, 0},
                 {R"([)", Code::NoInternet, 0}};
    for (const auto& [data, code, credits] : cases) {
        Answer("ExecuteCloudScript", data);
        const CloudScriptResult<Wallet> result = Run("GetWallet");
        EXPECT_EQ(result.code, code) << data;
        EXPECT_EQ(result.value.rubyCredits, credits) << data;
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Exception: ")));

    web.ServeSilence("/Client/ExecuteCloudScript");
    // The request is never answered, so the test must not wait for it; giving up is reported like
    // a lost connection.
    patience = 0;
    EXPECT_EQ(Run("GetWallet").code, Code::NoInternet);
}

TEST_F(CloudTest, ARecordComesFromTheTitleDataOrElseFromTheLastFetch) {
    const auto credits = [&] {
        const std::optional<Wallet> record =
            Await(Get<ICloudConfigManager>()->LoadConfig<Wallet>());
        // No record gives -1, which keeps it apart from a wallet with 0 credits.
        return record ? record->rubyCredits : -1;
    };
    BootOffline();
    EXPECT_EQ(credits(), -1);

    BootAgainst(web.Url());
    Publish("Wallet", R"({"rubyCredits":5})");
    EXPECT_EQ(credits(), 5);
    // Text that does not parse, a null and a field of the wrong type all leave the last good
    // record in place.
    for (const char* broken : {"{", "null", R"({"rubyCredits":"many"})"}) {
        Publish("Wallet", broken);
        EXPECT_EQ(credits(), 5) << broken;
    }
    BootOffline();
    EXPECT_EQ(credits(), 5);
}

TEST_F(CloudTest, ListedAssetsAreFetchedAfterALateLoginAndKeptForOfflineStarts) {
    KeepPricesInSync();
    Publish("Prices", R"({"hat":10})");
    // Replaces the login answer of the constructor, so the engine starts without a session and
    // keeps the packaged price.
    web.Serve("/Client/LoginWithCustomID", {"", 503});
    BootAgainst(web.Url());
    EXPECT_EQ(CurrentPrices()->hat, 1);

    Answer("LoginWithCustomID", R"({"SessionTicket":"ticket","InfoResultPayload":{}})");
    Await(Auth()->Login());
    FinishRequests();
    EXPECT_EQ(CurrentPrices()->hat, 10);
    // The published text has no "pet", and a field it leaves out keeps its value.
    EXPECT_EQ(CurrentPrices()->pet, 2);

    // The hat is readable but the pet is not. The text is not kept for the next start, which still
    // gives a hat of 10.
    Publish("Prices", R"({"hat":20,"pet":"free"})");
    Await(Get<ICloudConfigManager>()->LoadConfig(CurrentPrices()));
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    BootOffline();
    EXPECT_EQ(CurrentPrices()->hat, 10);
}

TEST_F(CloudTest, AFocusChangeFetchesAgainAtMostOnceAMinute) {
    KeepPricesInSync();
    Publish("Prices", R"({"hat":10})");
    BootAgainst(web.Url());
    FinishRequests();

    const struct {
        double secondsLater;
        bool focused;
        // Counted from the fetch at boot, 59 seconds are too early and 61 bring in the 20. The
        // minute then starts again, so the 30 is passed over at 59 seconds and fetched at 61.
        int published, expected;
    } changes[] = {{59, false, 20, 10}, {2, true, 20, 20}, {59, false, 30, 20}, {2, true, 30, 30}};
    for (const auto& [secondsLater, focused, published, expected] : changes) {
        Publish("Prices", fmt::format(R"({{"hat":{}}})", published));
        GetClock().Sleep(secondsLater);
        engine->SetFocused(focused);
        FinishRequests();
        EXPECT_EQ(CurrentPrices()->hat, expected);
    }
}

} // namespace
} // namespace Testing
