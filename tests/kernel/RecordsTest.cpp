/*
 * Tests shared records one at a time: progress rules, stored JSON, typed script answers, pooled
 * rows and price text. Plain values need no application; Boot is called where a service is
 * involved, such as the server time for quests or Echo for scripts. StillTime is moved by hand, so
 * a cooldown can be tested without waiting.
 */
#include "KernelTest.h"

#include "kernel/services/cloud/IBundleStorage.h"
#include "kernel/services/cloud/ICloudLeaderboards.h"
#include "kernel/services/cloud/ICloudScriptManager.h"
#include "kernel/services/cloud/ProgressItems.h"
#include "kernel/services/cloud/Wallet.h"
#include "kernel/services/marketing/IAnalyticsManager.h"

namespace Testing {

namespace {

using namespace SharedData;
using enum ProgressItemStatus;
using RecordsTest = KernelTest;

/// Answers each function with its arguments.
struct Echo : Serving<Echo, ICloudScriptManager> {
    IPromise<CloudScriptResult<Boxed>> ExecuteCloudScript(const Type& answerType,
                                                          const std::string&, Json args, bool,
                                                          bool) override {
        // Null arguments leave this result, an empty box with a code other than OK, which the
        // typed call must turn into a default record.
        CloudScriptResult<Boxed> result{.code = CloudScriptResponseCode::EmptyResponse};
        if (!args.IsNull()) {
            result = {answerType.Create(), CloudScriptResponseCode::OK};
            ReadJson(args, answerType, result.value.value.get());
        }
        return Promise<CloudScriptResult<Boxed>>::Resolved(result);
    }
};

TEST_F(RecordsTest, AnAchievementIsJudgedByItsCurrentStep) {
    AchievementConfig config;
    config.steps = {{.reward = 3, .startAmount = 10, .targetAmount = 20}, {4, 20, 50}};
    EXPECT_EQ(config.CreateAchievement().GetCurrentStep().progress, 10);

    // Progress is measured from the step's start: 15 between 10 and 20 is (15 - 10) / (20 - 10) =
    // 0.5. At 25 the share stops at 1 while the amount stays 25 of 20. A current step of 2 or -1
    // lies outside the two configured steps and counts as finished, with 50 of 50 and no reward.
    const struct {
        int currentStep;
        AchievementData::Step step;
        ProgressItemStatus status;
        ProgressAmount amount;
        float normalized;
        int reward;
    } cases[] = {{0, {false, 15}, Active, {15, 20}, 0.5f, 3},
                 {0, {false, 25}, Completed, {25, 20}, 1, 3},
                 {0, {true, 20}, Rewarded, {20, 20}, 1, 3},
                 {2, {true, 20}, Rewarded, {50, 50}, 1, 0},
                 {-1, {false, 0}, Rewarded, {50, 50}, 1, 0}};
    for (const auto& expected : cases) {
        AchievementData data;
        data.steps = {expected.step};
        data.currentStep = expected.currentStep;
        EXPECT_EQ(data.GetStatus(config), expected.status);
        EXPECT_EQ(data.GetProgress(config), expected.amount);
        EXPECT_FLOAT_EQ(data.GetProgressNormalized(config), expected.normalized);
        EXPECT_EQ(data.GetReward(config), expected.reward);
    }
}

TEST_F(RecordsTest, AClaimedQuestReopensOnlyIfRepeatableAndThenCoolsDown) {
    Boot({Use<IServerTime, StillTime>()});
    QuestConfig config;
    config.targetAmount = 4;
    QuestData quest = config.CreateQuest();
    quest.rewardClaimed = true;
    quest.unlockTimestamp = 100;
    EXPECT_EQ(quest.GetStatus(config), Rewarded);
    EXPECT_EQ(quest.GetStatus(config), Rewarded);

    config.repeatable = true;
    Get<StillTime>()->now.SetValue(100);
    // GetStatus changes the quest: the first call reopens it and answers Active, and the next, at
    // the same time of 100, finds it cooling down. It opens at 101, so the unlock second itself is
    // still closed.
    EXPECT_EQ(quest.GetStatus(config), Active);
    EXPECT_EQ(quest.GetStatus(config), OnCooldown);
    Get<StillTime>()->now.SetValue(101);
    quest.progress = 6;
    EXPECT_EQ(quest.GetStatus(config), Completed);
    // Progress of 6 out of 4 gives 1.5; unlike an achievement's share, a quest's is not capped.
    EXPECT_FLOAT_EQ(quest.GetProgressNormalized(config), 1.5f);
}

TEST_F(RecordsTest, StoredFormsKeepTheirNamesAndOrder) {
    EXPECT_EQ(ToJson(AchievementConfig().CreateAchievement()).Dump(),
              R"({"steps":[{"rewardClaimed":false,"progress":0}],"currentStep":0,"id":""})");
    EXPECT_EQ(ToJson(QuestData()).Dump(), R"({"unlockTimestamp":0,"id":"","rewardClaimed":false,)"
                                          R"("progress":0,"completedTimesAmount":0})");
    EXPECT_EQ(ToJson(Wallet{12, "NL"}).Dump(), R"({"rubyCredits":12,"country":"NL"})");

    BundlesStorageIndex index(2);
    index.Update({1, 10, "hats", 7});
    // The same name replaces the entry instead of adding one. The checksum exceeds 2,147,483,647,
    // the signed 32-bit maximum, so it must be kept unsigned or wider.
    index.Update({2, 20, "hats", 4'000'000'000});
    EXPECT_EQ(
        ToJson(index).Dump(),
        R"({"version":2,"bundles":[{"version":2,"size":20,"name":"hats","CRC":4000000000}]})");
}

TEST_F(RecordsTest, ATypedScriptAnswerIsItsRecordOrTheDefaultWithACode) {
    Boot({Use<ICloudScriptManager, Echo>()});
    // Drops Echo's own start note, which would otherwise head the list below.
    TakeEvents();
    for (const Json& args : {ToJson(Wallet{12}), Json()}) {
        Get<ICloudScriptManager>()
            ->ExecuteCloudScript<Wallet>("Echo", args)
            .Done([](const CloudScriptResult<Wallet>& answer) {
                Note(fmt::format("{} {}", EnumName(answer.code), answer.value.rubyCredits));
            });
    }
    EXPECT_THAT(TakeEvents(), ElementsAre("OK 12", "EmptyResponse 0"));
}

TEST_F(RecordsTest, ARowGivesUpItsAvatarWhenItGoesBackToThePool) {
    Pooling::SimplePool<LeaderboardPlayerEntry> pool;
    const Ref<LeaderboardPlayerEntry> row = pool.Take();
    // The promise is still pending, as when a row goes back before its picture has arrived.
    row->Avatar = Promise<std::shared_ptr<Texture>>::Create();
    row->ReturnToPool();
    EXPECT_FALSE(row->Avatar);
}

TEST_F(RecordsTest, APriceKeepsItsDecimals) {
    // The sign needs its own handling: -50 / 100 is 0 in integers, which would lose the minus.
    // With three decimals 5 is padded to 005, and with none there is no point.
    const std::pair<Price, const char*> cases[] = {
        {{499, 2}, "4.99"}, {{5, 3}, "0.005"}, {{-50, 2}, "-0.50"}, {{3, 0}, "3"}};
    for (const auto& [price, text] : cases)
        EXPECT_EQ(price.ToString(), text);
}

} // namespace

} // namespace Testing
