/*
 * Plays the promo offer through its windows: three advertisements unlock the claim, a form takes
 * nickname and agreement, and sending it registers the player. Only then may the count be reset
 * and the cooldown begin, so the tests with a failing request end by checking that nothing was
 * spent. Tests that change windows during a request set `patience` to 0, because the fixture
 * otherwise waits for open requests in every frame.
 */
#include "PromoTest.h"
#include "platform/widgets/controls/Slider.h"
#include "promo/RobloxOfferWindow.h"
#include "server/Database.h"
#include "support/web/WebServer.h"

namespace Testing {
namespace {

/// Holds a server's answers until it opens, as it does at its end.
struct Gate {
    // Frees a waiting handler even when a failed ASSERT leaves the test early. The gate is
    // declared after the server, so it is destroyed, and opens, before the server shuts down.
    ~Gate() { Open(); }
    void Open() {
        // The value has to change before the notification, because a woken wait compares it again
        // and would sleep on if it were still false.
        open = true;
        open.notify_all();
    }
    void Pass() const { open.wait(false); }

    std::atomic<bool> open = false;
};

class PromoWindowsTest : public PromoTest {
protected:
    void Choose(std::string_view control) {
        Tap(control);
        StepSeconds(0.1);
        Settle();
    }

    void OpenOffer() {
        promo->ShowOfferWindow();
        Settle();
    }

    void FillForm(const std::string& nickname) {
        // The tap directs the typing to the field, and new text is added to what the field already
        // holds.
        Choose("Nickname");
        TypeText(nickname);
        Choose("Agreement");
    }

    /// Earns the reward and fills its form in.
    void ReachForm(const std::string& nickname) {
        WatchAds(3);
        OpenOffer();
        Choose("Claim");
        FillForm(nickname);
    }

    static std::vector<std::string> UsableControls() {
        std::vector<std::string> names;
        for (const ReachableControl& control : Service<Widgets>().ReachableControls()) {
            if (control.enabled)
                names.push_back(control.object->Name());
        }
        return names;
    }

    static float BarValue() {
        const auto offer = Manager()->GetWindow<Roblox::UI::RobloxOfferWindow>();
        return offer->Owner().GetComponentInChildren<Slider>()->Value();
    }

    /// The server's own record, as "<game> <nickname>".
    std::vector<std::string> Registrations() const {
        // Reads the server's file directly, so a nickname counts only if it was written, whatever
        // the window shows.
        Vaultrix::Server::Database database(TempFolder() / "server" / "server.db");
        const Vaultrix::Server::Transaction reading(database);
        auto rows = database.Query("SELECT game || ' ' || login FROM promo_registrations");
        std::vector<std::string> found;
        while (rows.Next())
            found.push_back(rows.Text(0));
        return found;
    }

    void ExpectNothingSpent() {
        // Expects the form to be in front again, ready for another try without watching more
        // advertisements.
        EXPECT_THAT(UsableControls(), AllOf(Contains("Nickname"), Contains("Send")));
        EXPECT_EQ(promo->GetWatchedAdsCount(), 3);
        EXPECT_FALSE(promo->IsTaskOnCooldown(Ads));
        EXPECT_THAT(Registrations(), IsEmpty());
    }
};

TEST_F(PromoWindowsTest, WatchedAdvertisementsLeadToARegisteredNicknameAndTheCooldown) {
    Start();
    OpenOffer();
    for (int watched = 0; watched < 3; ++watched) {
        EXPECT_THAT(Texts(), Contains(fmt::format("{}/3", watched)));
        EXPECT_FLOAT_EQ(BarValue(), watched / 3.0f);
        EXPECT_THAT(UsableControls(), Not(Contains("Claim")));
        Photograph("PromoCounting");
        Choose("WatchAd");
        StepSeconds(2);
    }
    EXPECT_THAT(UsableControls(), Not(Contains("WatchAd")));
    Photograph("PromoReady");

    Choose("Claim");
    EXPECT_THAT(UsableControls(), Not(Contains("Send"))) << "before the player has agreed";
    Choose("Group");
    EXPECT_THAT(opened, ElementsAre(backend + "/content/group.html"));
    // The nickname contains characters with a meaning in URLs. Unescaped, the & would end it after
    // "a" and pass a second game value.
    FillForm("a&game=9 #ü");
    Photograph("PromoForm");
    Choose("Send");
    EXPECT_THAT(Registrations(), ElementsAre("1 a&game=9 #ü"));
    Photograph("PromoSuccess");
    Choose("Done");

    OpenOffer();
    // Of 28800 seconds 25199 remain, shown as 06:59:59. The last digit is not compared, which
    // leaves nine seconds for the frames in between.
    Sleep(3601);
    EXPECT_THAT(Texts(), AllOf(Contains("0/3"), Contains(StartsWith("06:59:5"))));
    EXPECT_THAT(UsableControls(), AllOf(Contains("Okay"), Not(Contains("WatchAd"))));
    Photograph("PromoCooldown");
    Sleep(Cooldown);
    EXPECT_THAT(UsableControls(), AllOf(Contains("WatchAd"), Not(Contains("Okay"))));
}

TEST_F(PromoWindowsTest, AMissingOrUnknownNicknameCanBeCorrected) {
    Start();
    ReachForm("");
    Choose("Send");
    EXPECT_THAT(Texts(), Contains("Enter your nickname first."));
    Choose("Okay");

    Choose("Nickname");
    // The refused name stays in the field, so typing Player later completes it to TestPlayer. The
    // agreement is kept as well and not tapped again.
    TypeText("Test");
    Choose("Send");
    EXPECT_THAT(Texts(), Contains(HasSubstr("not in our group")));
    Choose("Okay");
    ExpectNothingSpent();

    Choose("Nickname");
    TypeText("Player");
    Choose("Send");
    EXPECT_THAT(Registrations(), ElementsAre("1 TestPlayer"));
}

TEST_F(PromoWindowsTest, AWrongTokenSpendsNothingAndOffersAMail) {
    Start(R"("secret": "anotherkey00000000000000")");
    ReachForm("a&game=9 #ü");
    Choose("Send");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("403")));
    Photograph("PromoError");
    Choose("Contact us");
    EXPECT_THAT(opened,
                ElementsAre(AllOf(
                    StartsWith("mailto:promo@example.com?subject=Vaultrix%20Robux%20reward&body="),
                    EndsWith("a%26game%3D9%20%23%C3%BC."))));
    ExpectNothingSpent();
}

TEST_F(PromoWindowsTest, ADeadServerSpendsNothing) {
    Start();
    ReachForm("TestPlayer");
    // Stopped only after the form is filled in, so that sending is what fails.
    server.reset();
    Choose("Send");
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    Choose("Cancel");
    EXPECT_THAT(opened, IsEmpty());
    ExpectNothingSpent();
}

TEST_F(PromoWindowsTest, AFormReopenedBeforeItsAnswerCannotBeSentAgain) {
    WebServer web;
    web.ServeSilence("/check");
    Start(fmt::format(R"("groupValidationUrl": "{}")", web.Url("/check")));
    ReachForm("TestPlayer");
    // The request gets no answer, so from here on frames must not wait for it. Until now the
    // waiting was wanted.
    patience = 0;
    Choose("Send");
    Choose("Close");
    promo->ShowReward(Ads);
    Settle();
    // Send stays locked while the first request is open, as a second could register the player
    // twice.
    EXPECT_THAT(UsableControls(), AllOf(Contains("Nickname"), Not(Contains("Send"))));

    StepSeconds(5);
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    Choose("Cancel");
    ExpectNothingSpent();
}

TEST_F(PromoWindowsTest, AnAnswerThatComesAfterAnotherTasksWindowOpenedPaysTheTaskSent) {
    WebServer web;
    Gate gate;
    web.Handle("/register", [&](const WebRequest&) {
        gate.Pass();
        return WebReply{"ok"};
    });
    // The {0} and {1} are part of an argument, not of the format string, so they reach the
    // settings unchanged.
    Start(fmt::format(R"("registerUserUrl": "{}")", web.Url("/register?login={0}&token={1}")));
    Get<Roblox::RobloxPromoManager>()->GetComponent<LevelTask>()->reached = true;
    ReachForm("TestPlayer");
    patience = 0;
    Choose("Send");
    // The request must have arrived before the window closes, or the test would not show an answer
    // coming late.
    ASSERT_TRUE(StepUntil([&] { return !web.Requests().empty(); }));
    Choose("Close");
    OpenOffer();
    Choose("ClaimLevel");

    gate.Open();
    ASSERT_TRUE(StepUntil([] { return Service<Http>().RequestsInFlight() == 0; }));
    // The form now belongs to the level task, but the answer pays for the advertisements: their
    // count is spent and the level reward stays unclaimed.
    EXPECT_TRUE(promo->IsTaskOnCooldown(Ads));
    EXPECT_EQ(promo->GetWatchedAdsCount(), 0);
    EXPECT_FALSE(promo->IsRewardClaimed(Level));
}

TEST_F(PromoWindowsTest, TheLevelRewardIsClaimedOnceAndLeavesTheCount) {
    Start();
    WatchAds(1);
    OpenOffer();
    EXPECT_THAT(UsableControls(), Not(Contains("ClaimLevel")));
    Choose("Close");

    Get<Roblox::RobloxPromoManager>()->GetComponent<LevelTask>()->reached = true;
    OpenOffer();
    Photograph("PromoLevel");
    Choose("ClaimLevel");
    FillForm("TestPlayer");
    Choose("Send");
    Choose("Done");

    // Asking for a reward already claimed opens no window, so the offer is alone in the stack.
    promo->ShowReward(Level);
    OpenOffer();
    EXPECT_THAT(Manager()->GetWindowStack(), SizeIs(1));
    EXPECT_THAT(UsableControls(), AllOf(Contains("WatchAd"), Not(Contains("ClaimLevel"))));
    EXPECT_THAT(Texts(), Contains("1/3"));
}

TEST_F(PromoWindowsTest, ATargetOfNoneShowsAFullBar) {
    WebServer web;
    web.Serve("/rbx2/get_tundle_params.php", {"{}"});
    // Has to precede Start, which passes the address on. The answer names no target, and the bar
    // must read 1 although 0 of 0 has no quotient.
    backend = web.Url();
    Start();
    OpenOffer();
    EXPECT_EQ(BarValue(), 1);
}

} // namespace
} // namespace Testing
