/*
 * Starts a promo manager in a stepped app and checks how it counts ads, runs the cooldown and
 * reads its server's replies. Progress is kept in Preferences under RobloxOfferState, so a second
 * Start() within one test stands for a restart. The terms are fetched during start-up, so a test
 * that wants its own terms must set backend and serve them before Start().
 */
#include "PromoTest.h"
#include "platform/device/Notifications.h"
#include "platform/device/Preferences.h"
#include "support/web/WebServer.h"

namespace Testing {
namespace {

class RobloxPromoManagerTest : public PromoTest {
protected:
    /// None for a rejection.
    std::optional<bool> Await(const IPromise<bool>& promise) {
        // Done() has to run its callback at once on a settled promise, because answer is returned
        // right after it; a rejection leaves answer empty.
        EXPECT_TRUE(StepUntil([&] { return !promise.IsPending(); }));
        std::optional<bool> answer;
        promise.Done([&](bool value) { answer = value; });
        return answer;
    }

    // Completion of the task is not checked first: two tests claim without watching an ad, just to
    // start the cooldown.
    void Claim(TaskType task) {
        promo->ShowReward(task);
        promo->ReceiveReward();
    }

    WebServer web;
};

TEST_F(RobloxPromoManagerTest, CountsPastTheTargetAndAcrossRestarts) {
    Start();
    EXPECT_FALSE(Service<Preferences>().HasKey("RobloxOfferState"));
    WatchAds(2);
    EXPECT_FALSE(promo->IsTaskCompleted(Ads));

    // The two ads seen before this start must be loaded again: 2 + 1 reaches the target of 3, and
    // one more is still counted, which gives the stored 4.
    Start();
    WatchAds(1);
    EXPECT_TRUE(promo->IsTaskCompleted(Ads));
    WatchAds(1);
    EXPECT_EQ(Service<Preferences>().GetString("RobloxOfferState"),
              R"({"comletedTasks":[],"adsWatched":4,"nextQuestStartTimestamp":1800000000})");
}

TEST_F(RobloxPromoManagerTest, TheCooldownStopsTheCountAndEndsOneSecondAfterItsStamp) {
    Start();
    WatchAds(3);
    Claim(Ads);
    EXPECT_EQ(promo->GetTimeTillTaskCooldownEnd(Ads), Cooldown);
    Manager()->HideAll();
    int updates = 0;
    promo->OnStateUpdated.Add([&] { ++updates; });

    WatchAds(1);
    promo->ShowReward(Ads);
    Settle();
    EXPECT_EQ(promo->GetWatchedAdsCount(), 0);
    EXPECT_FALSE(promo->IsShowingReward());

    // left is captured once, so this waits until the remaining seconds drop and stops just after a
    // change of second. Sleeping for the rest then ends in the second of the stamp itself, where
    // the reward can already be shown while IsTaskOnCooldown still holds.
    ASSERT_TRUE(StepUntil([&, left = promo->GetTimeTillTaskCooldownEnd(Ads)] {
        return promo->GetTimeTillTaskCooldownEnd(Ads) < left;
    }));
    Sleep(promo->GetTimeTillTaskCooldownEnd(Ads));
    EXPECT_TRUE(promo->IsTaskOnCooldown(Ads));
    promo->ShowReward(Ads);
    Settle();
    EXPECT_TRUE(promo->IsShowingReward());
    EXPECT_EQ(updates, 0);

    StepSeconds(3);
    EXPECT_FALSE(promo->IsTaskOnCooldown(Ads));
    EXPECT_TRUE(promo->IsRewardClaimed(Ads));
    EXPECT_EQ(updates, 1);
}

TEST_F(RobloxPromoManagerTest, OnlyAPauseDuringTheCooldownSchedulesItsEnd) {
    Start();
    std::vector<std::int64_t> delays;
    Service<Platform::Notifications>().OnScheduled.Add([&](const LocalNotification& notification) {
        // The title keeps other notifications out of the list. One delay after two pauses shows
        // that the pause before the claim added none.
        if (notification.title == "A new reward is waiting!")
            delays.push_back(notification.fireTime - GetClock().UnixSeconds());
    });
    App::Core()->Boot()->OnPaused.Invoke();
    Claim(Ads);
    App::Core()->Boot()->OnPaused.Invoke();
    EXPECT_THAT(delays, ElementsAre(Cooldown));
}

TEST_F(RobloxPromoManagerTest, TermsComeFromTheServerOrFallBack) {
    backend = web.Url();
    // A valid object without "delay" means 0 hours, not the fallback of 8. A 500 falls back to 30
    // ads and 8 hours even though its body parses.
    const struct {
        WebReply reply;
        int target, hours;
    } cases[] = {{{R"({"needAds":10})"}, 10, 0},
                 {{"<html>"}, 30, 8},
                 {{"null"}, 30, 8},
                 {{""}, 30, 8},
                 {{"{}", 500}, 30, 8},
                 {{R"({"needAds":5,"delay":2})"}, 5, 2}};
    for (const auto& [reply, target, hours] : cases) {
        web.Serve("/rbx2/get_tundle_params.php", reply);
        // Otherwise Start() would load the cooldown that the previous case left behind.
        Service<Preferences>().DeleteKey("RobloxOfferState");
        Start();
        Claim(Ads);
        EXPECT_EQ(promo->GetTargetAdsWatchCount(), target) << reply.body;
        EXPECT_EQ(promo->GetTimeTillTaskCooldownEnd(Ads), hours * 3600) << reply.body;
    }
}

TEST_F(RobloxPromoManagerTest, ASilentServerDelaysStartUpByFiveSeconds) {
    backend = web.Url();
    web.ServeSilence("/rbx2/get_tundle_params.php");
    patience = 0;
    Start();
    EXPECT_NEAR(GetClock().UnixSeconds(), StartTime + 5 + 1, 1);
    EXPECT_EQ(promo->GetTargetAdsWatchCount(), 30);
}

TEST_F(RobloxPromoManagerTest, OnlyOkIsAnAcceptedRegistration) {
    backend = web.Url();
    Start();
    // The whole reply counts, apart from case and surrounding white space, so "not ok" is refused.
    // A refusal resolves to false; a rejected promise would give an empty answer, which does not
    // equal false.
    for (const auto& [reply, accepted] : {std::pair{"ok", true},
                                          {" OK\r\n", true},
                                          {"error: no funds", false},
                                          {"not ok", false}}) {
        web.Serve("/rbx2/addlogin.php", {reply});
        EXPECT_EQ(Await(promo->RegisterUser("a&b {1}")), accepted) << reply;
    }
    EXPECT_EQ(
        web.Requests().back().target,
        "/rbx2/addlogin.php?login=a%26b%20%7B1%7D&token=14dbf1806b168792c71a3c7aa80bf68e&game=1");
}

TEST_F(RobloxPromoManagerTest, AGroupCheckRejectsWhatIsNotItsRecord) {
    backend = web.Url();
    Start();
    const std::pair<const char*, std::optional<bool>> cases[] = {
        {R"({"userInGroup":true})", true}, {"{}", false}, {"yes", {}}, {"null", {}}, {"", {}}};
    for (const auto& [reply, answer] : cases) {
        web.Serve("/rbx2/isingroup.php", {reply});
        EXPECT_EQ(Await(promo->CheckUserInGroup("Someone")), answer) << reply;
        // This tests whether answer holds a value, not whether it is true, so "{}" with its false
        // expects no error.
        EXPECT_THAT(TakeErrors(), SizeIs(answer ? 0 : 1)) << reply;
    }
}

TEST_F(RobloxPromoManagerTest, AnUnreadableStateStartsAfresh) {
    Service<Preferences>().SetString("RobloxOfferState", R"({"adsWatched":)");
    Start();
    EXPECT_THAT(TakeErrors(), Not(IsEmpty()));
    WatchAds(1);
    EXPECT_EQ(promo->GetWatchedAdsCount(), 1);
}

TEST_F(RobloxPromoManagerTest, WithoutAnAdsModuleNothingIsOffered) {
    adsLink = Use<ITimer, CoroutineTimer::CoroutineTimer>();
    Start();
    EXPECT_THAT(TakeErrors(), Each(HasSubstr("Cannot resolve dependency")));
    // The promise must resolve to false here; a rejection would come back empty and fail the
    // comparison.
    EXPECT_EQ(Await(promo->TryProgressTask(Ads)), false);
    EXPECT_EQ(promo->GetTargetAdsWatchCount(), 3);
}

} // namespace
} // namespace Testing
