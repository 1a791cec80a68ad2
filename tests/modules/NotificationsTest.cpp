/*
 * Checks what the notifications module hands to the phone's notification service over several
 * runs. Start() restarts the engine and boots the module with a changed config, and what it stored
 * in the preferences carries over to the next start. Pausing and resuming the engine makes the
 * module schedule its come-back notifications, and Delays() reads them back as seconds from now.
 * Time must therefore not pass between scheduling and reading when exact delays are compared.
 */
#include "modules/ModulesTest.h"
#include "modules/notifications/AndroidNotificationsManager.h"

namespace Testing {
namespace {

class NotificationsTest : public ModulesTest {
protected:
    Ref<IBoot> Start(const std::string& moreSettings = "") {
        // As the text is spliced into the JSON object, `moreSettings` has to begin with a comma.
        WriteAsset("Configs/Changed.json",
                   R"({"template": "Configs/NotificationsConfig")" + moreSettings + "}");
        RestartEngine();
        Service<Device>().language = SystemLanguage::Russian;
        return BootWith(
            {Named("INotificationsManager", "AndroidNotificationsManager", "Configs/Changed")});
    }

    void PauseAndResume() {
        engine->SetPaused(PauseReason::Host, true);
        engine->SetPaused(PauseReason::Host, false);
    }

    static Platform::Notifications& Phone() { return Service<Platform::Notifications>(); }

    static std::vector<std::int64_t> Delays() {
        std::vector<std::int64_t> delays;
        for (const LocalNotification& each : Phone().Scheduled())
            delays.push_back(each.fireTime - GetClock().UnixSeconds());
        return delays;
    }
};

TEST_F(NotificationsTest, EachPauseReplacesTheComeBackNotifications) {
    // Hours become seconds: 1,000,000 h is 3,600,000,000 s, more than 32 bits with a sign can
    // hold. The one-hour entry leads to no notification.
    const std::pair<std::string, std::vector<std::int64_t>> cases[] = {
        {"", {24 * 3600, 72 * 3600, 168 * 3600}},
        {R"(, "comeBackHoursIntervals": [1, 2, 3, 1000000])", {7200, 10800, 3'600'000'000}},
        {R"(, "comeBackNotifications": [])", {}}};
    for (const auto& [settings, delays] : cases) {
        Start(settings);
        EXPECT_THAT(Delays(), IsEmpty()) << "A start cancels those of the last run";
        PauseAndResume();
        // The second pause must leave one set of notifications, not two.
        PauseAndResume();
        EXPECT_EQ(Delays(), delays) << settings;
    }
}

TEST_F(NotificationsTest, ANotificationIsTranslatedRecordedAndDismissedWhileTheGameRuns) {
    Start();
    const Ref<INotificationsManager> manager = Get<INotificationsManager>();
    const CorvexFramework::Notifications::NotificationLink pet("Notifications/ComeBackPet");
    // The current time plus this delay doesn't fit into 64 bits, yet the notification has to be
    // scheduled.
    manager->Schedule(pet, std::numeric_limits<std::int64_t>::max());
    // The 10 seconds are raised to 300, as the delay checked below shows. The phone gets the text
    // trimmed, while the recorded id joins title and text untrimmed: `Hey! Coins `.
    manager->ScheduleDefault("Hey!", " Coins ", 10);
    EXPECT_EQ(Phone().Scheduled().at(0).title, "Питомец скучает");
    EXPECT_THAT(Phone().Scheduled().at(0).intentData,
                StartsWith("type:Notifications-ComeBackPet time:"));
    EXPECT_EQ(Phone().Scheduled().at(1).text, "Coins");
    EXPECT_EQ(Phone().Channels().at(0).importance, ChannelImportance::High);

    // Cancelling removes the notification from the phone, but its record with id 1 stays in the
    // cache.
    manager->Cancel(pet);
    EXPECT_THAT(Delays(), ElementsAre(300));
    EXPECT_EQ(Stored("NotificationsCache"),
              R"({"enabled":true,"notifications":[)"
              R"({"notificationId":"Notifications/ComeBackPet","id":1},)"
              R"({"notificationId":"Hey! Coins ","id":2}]})");

    // Now the second notification falls due while the game runs: it is logged as received and must
    // not remain on display.
    GetClock().Sleep(300);
    Step();
    EXPECT_THAT(TakeLog(Log::Level::Info), Contains(StartsWith("Notification received : 2\n")));
    EXPECT_THAT(Phone().Displayed(), IsEmpty());
}

TEST_F(NotificationsTest, SwitchingOffLastsAcrossRuns) {
    Start();
    Get<INotificationsManager>()->SetEnabled(false);
    Start();
    PauseAndResume();
    EXPECT_THAT(Delays(), IsEmpty());
    EXPECT_EQ(Stored("NotificationsCache"), R"({"enabled":false,"notifications":[]})");
}

TEST_F(NotificationsTest, AHundredRestartsLeaveOneSetOfModules) {
    const Ref<IBoot> boot = Start();
    for (int i = 0; i < 100; ++i) {
        const IPromise<> restarted = boot->Restart();
        ASSERT_TRUE(StepUntil([&] { return !restarted.IsPending(); }));
    }
    int scheduled = 0;
    // Counting begins after the restarts. If the modules of earlier runs still listened to the
    // pause, 101 sets of three would make 303 instead of 3.
    Phone().OnScheduled.Add([&](const LocalNotification&) { ++scheduled; });
    PauseAndResume();
    EXPECT_EQ(scheduled, 3);
}

} // namespace
} // namespace Testing
