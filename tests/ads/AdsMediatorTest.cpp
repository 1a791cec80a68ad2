/*
 * Checks how one ads module hands its work to several child networks, and how the silent dummy
 * module times its rewards. The fake networks stay unstarted and not ready until a test changes
 * that, so each step of the hand-over can be observed separately. A test boots the mediator from a
 * JSON list of children, fetches a child with Get, changes its state and sends requests through
 * `ads`. What a child received is read from its `asked` list, and what the mediator raised is read
 * from the fixture's `events`.
 */
#include "ads/AdsMediator.h"

#include "AdsTest.h"
#include "ads/DummyAdsManager.h"

namespace Testing {
namespace {

/// Starts when the test says so, and notes what it is asked for.
struct Network : Module, IAdsManager {
    // Both bases are declared, so that a child can be found as a module and used as an ads
    // manager.
    static void Describe(TypeBuilder<Network>& type) { type.Base<Module>().Base<IAdsManager>(); }

    IPromise<> GetInitPromise() override { return started; }
    bool IsRewardedReady() const override { return ready; }
    bool IsInterstitialReady() const override { return ready; }
    bool IsBannerEnabled() const override { return ready; }
    IStatefulEvent<bool>& BannerShown() override { return banner; }
    void SetBannerShown(bool shown) override { banner.SetValue(shown); }

    // The returned promise is never settled. Only the arrival of the request matters here, and
    // `asked` shows it.
    IPromise<RewardedShowResult> ShowRewarded(const std::string& placement) override {
        asked.push_back(placement);
        return Promise<RewardedShowResult>::Create();
    }
    IPromise<bool> ShowRewardedWithLoadingWindow(const std::string& placement) override {
        asked.push_back(placement);
        return Promise<bool>::Create();
    }
    IPromise<> ShowInterstitial(const std::string& placement) override {
        asked.push_back(placement);
        return Promise<>::Create();
    }

    // Pending until the test resolves or rejects it, which decides when the mediator may go on to
    // the next child.
    Promise<> started = Promise<>::Create();
    // Answers the rewarded, interstitial and banner queries alike, so one switch makes the whole
    // network able to serve.
    bool ready = false;
    StatefulEvent<bool> banner;
    std::vector<std::string> asked;
};

// A type of its own, so that a JSON link and Get can tell the second child from the first.
struct SecondNetwork final : Network {
    static void Describe(TypeBuilder<SecondNetwork>& type) { type.Base<Network>(); }
};

class AdsMediatorTest : public AdsTest {
protected:
    // The children are linked by class name in JSON, so their types have to be registered before a
    // boot.
    AdsMediatorTest() { GetTypes().Add<Network, SecondNetwork>(); }

    // `links` is pasted between the brackets as it is, so it must be a comma-separated list of
    // quoted JSON strings.
    void BootWithChildren(const std::string& links) {
        WriteAsset("Children.json",
                   R"({"class": "AdsMediatorConfig", "adManagers": [)" + links + "]}");
        BootAds({Use<IAdsManager, AdsMediator::AdsMediator>("Children")});
    }

    // The placements differ by kind of request, so `asked` shows which of them got through. The
    // banner request shows in `banner` instead.
    void AskForEverything() {
        ads->ShowRewarded("rewarded");
        ads->ShowRewardedWithLoadingWindow("window");
        ads->ShowInterstitial("interstitial");
        ads->SetBannerShown(true);
    }
};

TEST_F(AdsMediatorTest, ChildrenStartInTurnAndTheFirstThatIsReadyServes) {
    BootWithChildren(R"("Network", "SecondNetwork")");
    const Ref<Network> first = Get<Network>();
    // The second child does not exist yet, because the first has not finished starting.
    EXPECT_FALSE(Get<SecondNetwork>());
    first->started.Resolve();
    const Ref<Network> second = Get<SecondNetwork>();
    second->ready = true;
    // The second child is ready but its start is still pending, so the mediator neither counts it
    // nor lets the application finish initializing.
    EXPECT_FALSE(ads->IsRewardedReady() || App::Initialized());

    AskForEverything();
    // The first child has started but is not ready. Of the requests recorded in `asked`, only the
    // plain rewarded one reaches it. The exchange empties the list, so that the count further down
    // covers the last round alone.
    EXPECT_THAT(std::exchange(first->asked, {}), ElementsAre("rewarded"));

    second->started.Resolve();
    EXPECT_TRUE(App::Initialized());
    AskForEverything();
    EXPECT_THAT(second->asked, ElementsAre("rewarded", "window", "interstitial"));
    EXPECT_TRUE(ads->BannerShown().Value());

    // Readiness is looked up anew at each request: once the first child is ready it comes before
    // the second, although the second served the previous round.
    first->ready = true;
    AskForEverything();
    ads->SetBannerShown(false);
    EXPECT_THAT(first->asked, SizeIs(3));
    // Still the three requests of the earlier round, so nothing from the last one went to the
    // second child.
    EXPECT_THAT(second->asked, SizeIs(3));
    // The request to hide went to the first child, so the second keeps its own value of true while
    // the mediator reports false.
    EXPECT_TRUE(second->banner.Value());
    EXPECT_FALSE(ads->BannerShown().Value());
}

TEST_F(AdsMediatorTest, EachEventOfAChildIsRaisedOnceEvenWhenItIsListedTwice) {
    // The same link twice stands for one child. Subscribing to it per entry would double each
    // event below.
    BootWithChildren(R"("Network", "Network")");
    const Ref<Network> child = Get<Network>();
    child->started.Resolve();

    child->OnRewardedAdLoaded.Invoke();
    child->OnRewardedAttemptToShow.Invoke("a");
    child->OnRewardedShowStarted.Invoke("b");
    child->OnRewardedSuccessfully.Invoke("c");
    child->OnRewardedClosed.Invoke("d");
    // The three members reach the log joined without separators, which gives "error efg".
    child->OnRewardedError.Invoke({"e", "f", "g"});
    child->OnInterstitialWatched.Invoke();
    EXPECT_THAT(events, ElementsAre("loaded", "attempt a", "started b", "success c", "closed d",
                                    "error efg", "interstitial"));
}

TEST_F(AdsMediatorTest, ChildrenThatCannotServeAreLoggedAndSkipped) {
    // Entries are numbered from 0 in the log. The first four fail for different reasons, and the
    // last one is left to serve.
    BootWithChildren(R"("Nobody", "CoroutineTimer", "AdsMediator", "Network", "DummyAdsManager")");
    // A rejected start counts as finished, so the next child gets its turn and the application can
    // still initialize.
    Get<Network>()->started.Reject(Error("no licence"));

    EXPECT_TRUE(App::Initialized());
    EXPECT_TRUE(ads->IsRewardedReady());
    // A superset check, since other errors may be logged during the same boot.
    EXPECT_THAT(TakeErrors(),
                testing::IsSupersetOf({HasSubstr("0 of the mediator: its link names no known"),
                                       HasSubstr("1 of the mediator: CoroutineTimer is no ads"),
                                       HasSubstr("2 of the mediator: it is the mediator itself"),
                                       HasSubstr("3 of the mediator: no licence")}));
}

TEST_F(AdsMediatorTest, WithoutSettingsItRefusesEverythingAtOnce) {
    BootAds({Use<IAdsManager, AdsMediator::AdsMediator>()});

    EXPECT_TRUE(App::Initialized());
    EXPECT_FALSE(ads->IsRewardedReady() || ads->IsInterstitialReady() || ads->IsBannerEnabled());
    EXPECT_EQ(ResultOf(ads->ShowRewarded("a")), Result::NotReady);
    EXPECT_EQ(ResultOf(ads->ShowRewardedWithLoadingWindow("a")), false);
    // A refused interstitial must settle at once, or a caller waiting for it to end would hang.
    EXPECT_FALSE(ads->ShowInterstitial("a").IsPending());
    ads->SetBannerShown(true);
    EXPECT_FALSE(ads->BannerShown().Value());
}

TEST_F(AdsTest, TheSilentModuleGrantsAfterASecondUnderTheLatestPlacement) {
    BootAds({Use<IAdsManager, AdsManager::DummyAdsManager>()});
    EXPECT_EQ(ResultOf(ads->ShowRewardedWithLoadingWindow("quiet")), true);

    // The first request is made at 0 s and the second at 0.5 s. By 1.1 s only the first has had
    // its full second, yet its events carry "b", because the latest placement is used for both.
    const auto first = ads->ShowRewarded("a");
    StepSeconds(0.5);
    const auto second = ads->ShowRewarded("b");
    EXPECT_THAT(TakeEvents(), ElementsAre("attempt a", "started a", "attempt b", "started b"));
    EXPECT_TRUE(first.IsPending());

    StepSeconds(0.6);
    EXPECT_EQ(ResultOf(first), Result::Success);
    EXPECT_THAT(TakeEvents(), ElementsAre("success b", "closed b"));

    // The listener throws while the result is being delivered. That replaces the success and
    // closed events with an error event whose members are all empty, and the exception's text goes
    // to the log.
    second.Done([](Result) { throw Error("listener"); });
    StepSeconds(0.5);
    EXPECT_THAT(TakeEvents(), ElementsAre("error "));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("listener")));
}

} // namespace
} // namespace Testing
