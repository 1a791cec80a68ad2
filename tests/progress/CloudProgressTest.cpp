/*
 * Tests how the tracker and a cloud agree on the records: which way they travel, what a claim pays
 * and what a failing answer leaves alone. Some tests use the fixture's backend, so claims and
 * credits really pass through a server. The others put a scripted module in the cloud's place,
 * with answers set by script name and calls recorded in order. Settings are written before the
 * boot, and the clock is then moved by hand to get past throttles, timers and cooldowns.
 */
#include "platform/base/reflection/Serialization.h"
#include "progress/ProgressTest.h"

namespace Testing {
namespace {

/// For the answers that the real server never gives, and for giving them late.
struct ScriptedCloud final : Module, ICloudScriptManager {
    using Answer = CloudScriptResult<Boxed>;

    static void Describe(TypeBuilder<ScriptedCloud>& type) {
        type.Base<Module>().Base<ICloudScriptManager>();
    }

    IPromise<Answer> ExecuteCloudScript(const Type& type, const std::string& script, Json, bool,
                                        bool) override {
        // The callback runs before the answer is looked up, so it can still change `answers` or
        // the tracker's records for this very request.
        calls.push_back(script);
        meanwhile(script);
        // Requests made while booting, before a test has filled `answers`, end here as if offline.
        if (!answers.contains(script))
            return Promise<Answer>::Resolved({{}, CloudScriptResponseCode::NoInternet});
        // The answer is built as the type the caller asked for. The response code stays OK even
        // for a body such as {"code": 503}, so judging that code is left to the tracker.
        const Boxed record = type.Create();
        ReadJson(Json::Parse(answers[script]), type, record.value.get());
        return Promise<Answer>::Resolved({record, CloudScriptResponseCode::OK});
    }

    std::map<std::string, std::string> answers;
    std::vector<std::string> calls;
    /// What happens between a request and its answer.
    Callback<const std::string&> meanwhile;
};

class CloudProgressTest : public ProgressTest {
protected:
    /// The fresh records score 12.
    ScriptedCloud& BootScripted() {
        BootOffline(Modules({Use<ICloudScriptManager, ScriptedCloud>()}));
        FinishRequests();
        return *Get<ScriptedCloud>();
    }
};

TEST_F(CloudProgressTest, ClaimsPayEachStepOnceAndSurviveTheNextSync) {
    BootOnline(Modules());
    EXPECT_EQ(AwaitError(Progress().ClaimAchievementReward("run")), "400");

    Progress().IncrementAchievement("run", 10);
    Progress().IncrementAchievement("fly", 25);
    // Of fly's 25, 10 fill the first step and 15 lift the second from its start of 5 to 20, so one
    // claim pays 10 + 20. Run is claimed twice at once but adds its 1 only once.
    Await(Promise<>::All({Progress().ClaimAchievementReward("run"),
                          Progress().ClaimAchievementReward("run"),
                          Progress().ClaimAchievementReward("fly")}));
    Sync();
    Progress().RefreshCredits();
    FinishRequests();
    EXPECT_EQ(Credits(), 1 + 10 + 20);
    EXPECT_THAT(StepOf("run"), ElementsAre(0, 20, 1));

    Progress().IncrementAchievement("run", 20);
    SetOffline(true);
    EXPECT_EQ(AwaitError(Progress().ClaimAchievementReward("run")), "NoInternet");
    SetOffline(false);
    Await(Progress().ClaimAchievementReward("run"));
    EXPECT_EQ(Credits(), 33);
    EXPECT_EQ(Progress().GetAchievementStatus("run"), Status::Rewarded);
}

TEST_F(CloudProgressTest, AClaimedQuestComesBackAfterItsCooldown) {
    Configure(R"({"enableDebugLog": true})");
    BootOnline(Modules());
    for (int round = 1; round <= 2; ++round) {
        Progress().IncrementQuest("daily", 5);
        Sync();
        Await(Progress().ClaimQuestReward("daily"));
        // Drops the lines logged up to the claim, so that a line about progress found below can
        // only come from the sync that follows.
        TakeLog(Log::Level::Info);
        Sync();
        EXPECT_THAT(TakeLog(Log::Level::Info), Not(Contains(HasSubstr("progress"))))
            << "both sides must arrive at the same checksum";
        EXPECT_EQ(Credits(), 100 * round);
        EXPECT_EQ(Progress().GetQuestStatus("daily"), Status::OnCooldown);
        GetClock().Sleep(7200);
        EXPECT_EQ(Progress().GetQuestStatus("daily"), Status::Active);
    }
}

TEST_F(CloudProgressTest, ThePeriodicSyncCatchesUpAndAnotherDeviceStartsFromIt) {
    BootOffline(Modules());
    Progress().IncrementAchievement("run", 7);
    FinishRequests();
    SetOffline(false);
    // Nothing is incremented after the connection returns, so the upload has to start from the
    // tracker's own timer.
    GetClock().Sleep(61);
    FinishRequests();

    SwitchDevice(true);
    BootOnline(Modules());
    EXPECT_THAT(StepOf("run"), ElementsAre(7, 10, 0));
}

TEST_F(CloudProgressTest, RemoteSettingsChangeTheCopyAndTheFirstOfAnIdWins) {
    Configure(R"({"enableDebugLog": true, "configSyncFrequencySeconds": 0, "quests": [
        {"id": "daily", "targetAmount": 8}, {"id": "daily", "targetAmount": 9}]})");
    BootOffline(Modules());
    EXPECT_EQ(Progress().GetQuestProgress("daily").target, 8);
    EXPECT_THAT(TakeErrors(), ElementsAre("PROGRESS TRACKER: Multiple quests with same id: daily"));

    StopServer();
    Configure("{}");
    // The order matters: the server is asked for while the file still gives the daily quest a
    // target of 5, and the file loses its quests before the boot. The 5 seen below therefore comes
    // from the server, while the module's own config stays empty.
    ServerUrl();
    Configure(R"({"quests": []})");
    BootOnline(Modules());
    EXPECT_EQ(Progress().GetQuestProgress("daily").target, 5);
    EXPECT_THAT(Progress().GetModuleConfig<ProgressTracker::ProgressTrackerConfig>()->quests,
                IsEmpty());
}

TEST_F(CloudProgressTest, TheScoresChooseTheDirectionAndBurstsCostOneRequest) {
    ScriptedCloud& cloud = BootScripted();
    // The local score is 12, yet the border lies lower: a cloud score of 10 still gets an upload,
    // and 11 already leads to a download.
    for (const auto& [score, transfer] : std::map<int, std::string>{
             {0, "UploadProgress"}, {10, "UploadProgress"}, {11, "GetProgress"}}) {
        cloud.answers["GetProgressSummary"] = fmt::format(R"({{"totalProgress": {}}})", score);
        cloud.calls.clear();
        Sync();
        // Two seconds are still within the throttle, so the next increment must add no third call.
        GetClock().Sleep(2);
        Progress().IncrementQuest("daily", 0);
        EXPECT_THAT(cloud.calls, ElementsAre("GetProgressSummary", transfer)) << score;
    }
}

TEST_F(CloudProgressTest, ADownloadNeverUndoesProgressMadeMeanwhile) {
    ScriptedCloud& cloud = BootScripted();
    cloud.answers = {{"GetProgressSummary", R"({"totalProgress": 14})"},
                     {"GetProgress", R"({"quests": [{"id": "daily"}], "achievements": [
                          null, {"id": "run", "steps": [{"progress": 3}]}]})"}};
    // The name is compared in full, so the summary request does not trigger this. Run stands at 6
    // when the cloud's 3 arrives, and the 6 has to stay.
    cloud.meanwhile = [](const std::string& script) {
        if (script == "GetProgress")
            Progress().IncrementAchievement("run", 6);
    };
    Sync();
    EXPECT_THAT(cloud.calls, Contains("GetProgress"));
    EXPECT_THAT(StepOf("run"), ElementsAre(6, 10, 0));
}

TEST_F(CloudProgressTest, AFailingAnswerIsNeverTakenForSuccess) {
    Configure(R"({"enableDebugLog": true})");
    ScriptedCloud& cloud = BootScripted();
    // A summary without a score leads to an upload, just as a score of 0 does, and the upload then
    // meets the 503.
    cloud.answers = {{"GetProgressSummary", "{}"}, {"UploadProgress", R"({"code": 503})"}};
    Sync();
    EXPECT_THAT(TakeLog(Log::Level::Info),
                Contains("PROGRESS TRACKER: Uploaded local progress to cloud failed: 503"));

    // The claim is sent although the quest has no progress, so each error stems from the answer: a
    // missing code gives 500, and a 200 without its quest or its wallet is refused. The 9 credits
    // must not be booked.
    for (const auto& [answer, error] : std::map<std::string, std::string>{
             {"{}", "500"},
             {R"({"code": 200, "wallet": {"rubyCredits": 9}})", "Invalid response"},
             {R"({"code": 200, "quest": {}})", "Invalid response"}}) {
        cloud.answers["ClaimQuestReward"] = answer;
        EXPECT_EQ(AwaitError(Progress().ClaimQuestReward("daily")), error) << answer;
    }
    EXPECT_EQ(Credits(), 0);
}

TEST_F(CloudProgressTest, OnlyABuildNewerThanTheStoresIsNotLive) {
    Configure(R"({"checkLiveVersion": true})");
    ScriptedCloud& cloud = BootScripted();
    EXPECT_FALSE(Progress().IsAppLive().Value());

    Service<Device>().version = "1.5";
    // Each expected value differs from the one before, starting from the false above, so a result
    // left over from the last check cannot pass. A map would sort the cases and lose this.
    const std::pair<const char*, bool> cases[] = {{"1.5", true}, {"1.4", false}, {"soon", true}};
    for (const auto& [version, live] : cases) {
        cloud.answers["GetVersion"] = fmt::format(R"({{"code": 200, "version": "{}"}})", version);
        GetClock().Sleep(61);
        FinishRequests();
        EXPECT_EQ(Progress().IsAppLive().Value(), live) << version;
    }
}

} // namespace
} // namespace Testing
