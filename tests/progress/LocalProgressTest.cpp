/*
 * Tests the records that the tracker keeps on the device, booted offline so that no server answer
 * alters them. Increments are read back as progress, target and step. Records of an earlier run
 * are put into the preferences before the boot, and a pause makes the tracker write its own there
 * for the next one. Two tests add a neighbour: a component that supplies earlier progress, and a
 * notifications manager that announces the end of a cooldown.
 */
#include "kernel/services/INotificationsManager.h"
#include "platform/base/Crypto.h"
#include "platform/base/Text.h"
#include "platform/device/Notifications.h"
#include "progress/ProgressTest.h"

namespace Testing {
namespace {

class LocalProgressTest : public ProgressTest {};

struct EarlierProgress final : Component, IProgressRestoreHandler {
    static void Describe(TypeBuilder<EarlierProgress>& type) {
        type.Base<Component>().Base<IProgressRestoreHandler>();
    }

    // With -1 there is nothing to restore, and the achievement starts at 0.
    int RestoreAchievements(const std::string& id, int) override { return id == "run" ? 4 : -1; }
    int RestoreQuests(const std::string&, int) override { return 2; }
};

TEST_F(LocalProgressTest, AchievementsStopAtTheirTargetOrOvershootIntoLaterSteps) {
    const struct {
        const char* id;
        int amount;
        std::array<int, 3> step;
        Status status;
    } increments[] = {{"run", 8, {8, 10, 0}, Status::Active},
                      {"run", -3, {8, 10, 0}, Status::Active},
                      {"run", 25, {10, 10, 0}, Status::Completed},
                      {"fly", 10, {10, 10, 0}, Status::Completed},
                      {"fly", 18, {3, 30, 2}, Status::Active},
                      {"fly", INT_MAX, {30, 30, 2}, Status::Completed}};
    BootOffline(Modules());
    int updates = 0;
    Progress().OnAchievementUpdated.Add([&](const auto&) { ++updates; });
    EXPECT_FALSE(Progress().IsAnyRewardAvailable());

    // The rows build on each other. Run drops what exceeds its 10, while fly carries it on: 18
    // more start at 5 in the second step, make 23 and leave 3 for the third. Adding INT_MAX to
    // that 3 would overflow a plain int, but must end at 30.
    for (const auto& [id, amount, step, status] : increments) {
        Await(Progress().IncrementAchievement(id, amount));
        EXPECT_EQ(StepOf(id), step) << id << " + " << amount;
        EXPECT_EQ(Progress().GetAchievementStatus(id), status) << id << " + " << amount;
    }
    // Six rows give five updates, because the negative increment is ignored and not announced.
    EXPECT_EQ(updates, 5);
    EXPECT_TRUE(Progress().IsAnyRewardAvailable());
}

TEST_F(LocalProgressTest, WhatCannotBeDoneIsRefusedAndExplained) {
    Configure(R"({"enableDebugLog": true})");
    Store(R"({"quests": [{"id": "retired"}, {"id": "daily", "progress": 4}]})");
    BootOffline(Modules());

    EXPECT_EQ(AwaitError(Progress().IncrementAchievement("swim", 1)), "swim");
    EXPECT_EQ(AwaitError(Progress().IncrementQuest("swim", 1)), "swim");
    EXPECT_EQ(AwaitError(Progress().ClaimQuestReward("swim")), "swim");
    EXPECT_THAT(Await(Progress().GetQuests()), SizeIs(1));
    EXPECT_EQ(Progress().GetAchievementStatus("swim"), Status::Obsolete);
    // Here the promise resolves although nothing is added, and the refusal is only logged. Daily
    // then goes from 4 to its target of 5, dropping 2 of the 3, so the last increment meets a
    // completed quest.
    Await(Progress().IncrementQuest("retired", 1));
    Await(Progress().IncrementQuest("daily", 3));
    Await(Progress().IncrementQuest("daily", 1));
    EXPECT_EQ(Progress().GetQuestProgress("daily").current, 5);
    EXPECT_THAT(TakeErrors(),
                ElementsAre("PROGRESS TRACKER: Cannot find Achievement config with id 'swim'!",
                            EndsWith("quest with id 'retired'! Doesn't exist"),
                            EndsWith("quest with id 'daily'! Current status is Completed")));
}

TEST_F(LocalProgressTest, APauseStoresTheRecordsForTheNextRun) {
    BootOffline(Modules());
    Progress().IncrementAchievement("fly", 12);
    PauseAndResume();

    // The text must match to the byte, field order included, because the checksum is taken over
    // exactly this text. Fly's 12 became 10 in the first step and 5 + 2 in the second. Steps not
    // yet reached are absent.
    const std::string records =
        R"({"achievements":[{"steps":[{"rewardClaimed":false,"progress":0}],"currentStep":0,)"
        R"("id":"run"},{"steps":[{"rewardClaimed":false,"progress":10},{"rewardClaimed":false,)"
        R"("progress":7}],"currentStep":1,"id":"fly"}],"quests":[{"unlockTimestamp":0,)"
        R"("id":"daily","rewardClaimed":false,"progress":0,"completedTimesAmount":0}]})";
    EXPECT_EQ(Service<Preferences>().GetString("ProgressData", ""), records);
    EXPECT_THAT(Service<Preferences>().GetString("ProgressChecksum", ""),
                HasSubstr(Crypto::ToBase64(Crypto::Md5(records))));
    BootOffline(Modules());
    EXPECT_THAT(StepOf("fly"), ElementsAre(7, 20, 1));
}

TEST_F(LocalProgressTest, DamagedRecordsAreRepairedOrBegunAnew) {
    const struct {
        const char* stored;
        std::array<int, 3> afterOneMore;
    } cases[] = {
        {R"({"achievements": [null, {"id": "fly", "currentStep": 1}]})", {6, 20, 1}},
        {R"({"achievements": [{"id": "fly", "currentStep": -7, "steps": [{"progress": 2}]}]})",
         {3, 10, 0}},
        {R"({"achievements": [{"id": "fly", "currentStep": 2147483647}]})", {30, 30, INT_MAX}},
        {R"({"achievements": "rubbish)", {1, 10, 0}}};
    // Without stored steps, fly's step 1 begins at its configured 5, so one more makes 6. A
    // negative step becomes 0 and keeps its progress, 2 + 1. A step past the last keeps its number
    // and shows the last target as reached. Unreadable text starts again from nothing.
    for (const auto& [stored, afterOneMore] : cases) {
        RestartEngine();
        Store(stored);
        BootOffline(Modules());
        Await(Progress().IncrementAchievement("fly", 1));
        EXPECT_EQ(StepOf("fly"), afterOneMore) << stored;
    }
    // Only the unreadable text is reported; the repaired records pass without an error.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot deserialize")));
}

TEST_F(LocalProgressTest, EarlierProgressIsRestoredAtTheFirstStartOnly) {
    GetTypes().Add<EarlierProgress>();
    WriteAsset("Tracker.json", R"({"components": {"ProgressTracker": {}, "EarlierProgress": {}}})");
    for (int run = 0; run < 2; ++run) {
        BootOffline(Modules({}, "Tracker"));
        EXPECT_THAT(StepOf("run"), ElementsAre(4, 10, 0));
        EXPECT_THAT(StepOf("fly"), ElementsAre(0, 10, 0));
        EXPECT_EQ(Progress().GetQuestProgress("daily").current, 2);
        // Gives the second run stored records. Restoring on top of them would show 8 for run and 4
        // for the quest.
        PauseAndResume();
    }
}

TEST_F(LocalProgressTest, APauseAnnouncesTheEndOfALongCooldown) {
    const auto end = static_cast<std::int64_t>(StartTime) + 7200;
    Store(fmt::format(R"({{"quests": [{{"id": "daily", "unlockTimestamp": {}}}]}})", end));
    BootOffline(Modules({Standard<INotificationsManager>("AndroidNotificationsManager",
                                                         "Configs/NotificationsConfig")}));
    int announced = 0;
    Service<Notifications>().OnScheduled.Add(
        [&](const LocalNotification& each) { announced += Text::Contains(each.text, "reward"); });

    for (const std::chrono::seconds left : {301s, 300s}) {
        // Sleeps up to the wanted remainder, however long booting and stepping took. A pause with
        // 301 seconds left announces the end, and one with 300 left adds nothing, so the count
        // stays 1.
        GetClock().Sleep(static_cast<double>(end - left.count() - GetClock().UnixSeconds()));
        EXPECT_EQ(Progress().GetQuestCooldown("daily"), left);
        PauseAndResume();
        EXPECT_EQ(announced, 1);
        Step(2);
    }
}

} // namespace
} // namespace Testing
