/*
 * Covers the device service and local notifications: identifiers that outlive a restart, the
 * language of a locale, which links may be opened, and when notifications arrive. A replaced
 * urlOpener records links, so no browser starts. RestartEngine stands for closing and reopening
 * the application, and the engine's clock is moved by hand to make notifications fall due.
 */
#include "platform/device/Device.h"

#include "platform/device/Notifications.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

class DeviceTest : public EngineTest {
protected:
    std::string AdvertisingIdentifier() {
        std::string identifier;
        // The callback writes to a local variable, so the answer has to come before this method
        // returns. The check for an empty string shows that it doesn't come within the request;
        // Step delivers it.
        Service<Device>().RequestAdvertisingIdentifier(
            [&](const AdvertisingInfo& info) { identifier = info.identifier; });
        EXPECT_EQ(identifier, "");
        Step();
        return identifier;
    }
};

TEST_F(DeviceTest, IdentifiersLastAsLongAsTheDataFolder) {
    const std::string device = Service<Device>().Identifier();
    const std::string advertising = AdvertisingIdentifier();
    EXPECT_THAT(device, SizeIs(32));
    EXPECT_THAT(advertising, SizeIs(36));

    RestartEngine();
    EXPECT_EQ(Service<Device>().Identifier(), device);
    EXPECT_EQ(AdvertisingIdentifier(), advertising);

    // With the folder gone there is nothing to read the old identifiers from, so a restarted
    // engine has to make new ones.
    std::filesystem::remove_all(DataFolder());
    RestartEngine();
    EXPECT_NE(Service<Device>().Identifier(), device);
    EXPECT_NE(AdvertisingIdentifier(), advertising);
}

TEST_F(DeviceTest, LocalesNameLanguages) {
    // The encoding and the "@" part don't count, but the region can: zh_TW gives 41 where plain zh
    // gives 6.
    const std::pair<const char*, int> cases[] = {{"C.UTF-8", 10}, {"de_DE@euro", 15},
                                                 {"ru", 30},      {"zh_TW.UTF-8", 41},
                                                 {"zh", 6},       {"fil_PH", 42}};
    for (const auto& [locale, number] : cases)
        EXPECT_EQ(static_cast<int>(LanguageOfLocale(locale)), number) << locale;
}

TEST_F(DeviceTest, OnlyWebMailAndStoreLinksOpen) {
    std::vector<std::string> opened;
    Service<Device>().urlOpener = [&](const std::string& url) { opened.push_back(url); };
    // The scheme is compared without regard to case, and the link is passed on as it was written.
    for (const char* url : {"HTTPS://a.example", "file:///bin/sh", "--help", "", "mailto:a@b"})
        Service<Device>().OpenUrl(url);
    EXPECT_THAT(opened, ElementsAre("HTTPS://a.example", "mailto:a@b"));
}

TEST_F(DeviceTest, OfThePackagedFilesOnlyWebPagesOpen) {
    for (const char* file : {"Docs/Rules & tips.html", "Docs/run.sh", "../Outside.html"})
        WriteAsset(file, "text");
    std::vector<std::string> opened;
    Service<Device>().urlOpener = [&](const std::string& url) { opened.push_back(url); };
    // "Docs/run.sh#.html" only looks like a page: the part after "#" has to be cut off before the
    // ending is checked.
    for (const std::string link : {"Docs/Rules & tips.html#ru", "Docs/run.sh", "Docs/run.sh#.html",
                                   "../Outside.html", "Docs/Missing.html"})
        Service<Device>().OpenUrl("{assets}/" + link);
    // The path is escaped for a file URL, space to %20 and & to %26, while the "#" of the fragment
    // must stay bare to work.
    EXPECT_THAT(opened, ElementsAre(AllOf(StartsWith("file:///"),
                                          EndsWith("/Docs/Rules%20%26%20tips.html#ru"))));
}

TEST_F(DeviceTest, NotificationsFallDueWhetherOrNotTheApplicationRuns) {
    // Delays count from StartTime, not from the moment of sending, so the cases share one time
    // line.
    const auto send = [](const char* title, double delay) {
        return Service<Notifications>().Send(
            {.title = title, .fireTime = static_cast<std::int64_t>(StartTime + delay)}, "main");
    };
    const int whileClosed = send("while closed", 10);
    send("while running", 20);
    const int cancelled = send("cancelled", 20);
    Service<Notifications>().Cancel(cancelled);

    RestartEngine();
    // Time 15 lies between the two deadlines: the notification for 10 fell due while closed, the
    // one for 20 is still to come.
    GetClock().Sleep(15);
    auto& notifications = Service<Notifications>();
    notifications.Open(whileClosed);
    EXPECT_EQ(notifications.LaunchIntent().value().title, "while closed");

    std::vector<std::string> received;
    notifications.OnReceived.Add([&](const LocalNotification& n) { received.push_back(n.title); });
    Step();
    // What fell due while closed isn't reported as received. Six more seconds pass 20 and bring
    // the other one.
    EXPECT_THAT(received, IsEmpty());
    StepSeconds(6);
    EXPECT_THAT(received, ElementsAre("while running"));
    // Of the three sent, one was cancelled and one opened, which leaves one on display.
    EXPECT_THAT(notifications.Displayed(), SizeIs(1));
    // Numbers keep rising across a restart, so an old number can't come to mean a new
    // notification.
    EXPECT_GT(send("next", 100), cancelled);
}

} // namespace
} // namespace Testing
