/*
 * Runs the mediation-backed ads manager against a simulated advertisement that appears as real
 * widgets, so tests tap, wait and read its texts as a player would. Start boots the manager with
 * the packaged settings plus overrides, WaitForLoads lets it obtain ads, and requests then go
 * through `ads`. SetSupply decides whether loads succeed, find nothing, or deliver an ad that
 * cannot be displayed. Events, promises and visible texts together show the outcome.
 */
#include "ads/AppLovinMaxManager.h"

#include "AdsTest.h"
#include "modules/storage/JsonSerializator.h"
#include "modules/wallet/WalletManager.h"
#include "platform/device/Device.h"
#include "platform/device/Preferences.h"
#include "platform/sdk/ads/AdMediation.h"
#include "platform/widgets/Widgets.h"
#include "platform/widgets/controls/Button.h"

namespace Testing {
namespace {

using AppLovin::AppLovinMaxManager;

class SdkAdsTest : public AdsTest {
protected:
    // The card's texts follow the device language, and the tests look for the English ones.
    SdkAdsTest() { Service<Device>().language = SystemLanguage::English; }

    /// `settings` are members that lie over the packaged ones, each after a comma.
    void Start(const std::string& settings = "") {
        // `settings` is pasted before the closing brace, so its members win over those of the
        // template.
        WriteAsset("Max.json", R"({"template": "Configs/AppLovinMaxConfig")" + settings + "}");
        boot = BootAds({Use<IAdsManager, AppLovinMaxManager>("Max"),
                        Use<ISerializator, LocalCacheManager::JsonSerializator>(),
                        Use<IWalletManager, WalletManager::WalletManager>()});
    }

    /// Until loads that were put off have been made and answered.
    void WaitForLoads() {
        // Longer than the pause between loads. The events of those loads are dropped, so a test
        // sees only what follows.
        StepSeconds(3.2);
        TakeEvents();
    }

    void Tap(const char* path) {
        // The card must be on screen, since the result of Find is used without a check.
        Find(std::string("TestAdCard/") + path)->GetComponent<Button>()->Submit();
        Step();
    }

    void CloseAd() { Tap("Corners/CloseAd"); }
    static std::vector<std::string> Texts() { return Service<Widgets>().VisibleTexts(); }
    static void SetSupply(AdSupply supply) { Service<AdMediation>().SetSupply(supply); }

    /// Of `requests` for an interstitial, "x" for each that shows one and "-" for the others.
    std::string InterstitialPattern(int requests) {
        std::string pattern;
        for (int i = 0; i < requests; ++i) {
            WaitForLoads();
            const IPromise<> over = ads->ShowInterstitial("menu");
            // A refused request has settled by the time it returns, while one that shows an
            // advertisement is still pending.
            pattern += over.IsPending() ? 'x' : '-';
            Step();
            // An ad that fails to display leaves no card to close, and its request must settle all
            // the same.
            if (Find("TestAdCard"))
                CloseAd();
            EXPECT_FALSE(over.IsPending());
        }
        return pattern;
    }

    Ref<IBoot> boot;
};

TEST_F(SdkAdsTest, AWatchedAdvertisementPausesUnannouncedAndIsReportedBeforeItsResult) {
    Start();
    WaitForLoads();
    // Neither string is in the list expected below: the engine pauses for the advertisement, but
    // the application is not told.
    boot->OnPaused.Add([this] { events.push_back("paused"); });
    boot->OnResumed.Add([this] { events.push_back("resumed"); });

    const auto shown = ads->ShowRewarded("chest");
    shown.Done([this](Result) { events.push_back("result"); });
    StepSeconds(1.5);
    EXPECT_TRUE(engine->IsPaused());
    // The reward comes at about three seconds, so after 1.5 the countdown reads 2.
    EXPECT_THAT(Texts(), AllOf(Contains("TEST AD"), Contains("2")));
    // A second request during a showing is refused and leaves no attempt in the events.
    EXPECT_EQ(ResultOf(ads->ShowRewarded("again")), Result::NotReady);
    Tap("Advertisement");
    EXPECT_THAT(TakeLog(Log::Level::Info), Contains("MAX SDK: Rewarded ad clicked"));

    StepSeconds(1.6);
    EXPECT_THAT(Texts(), Contains("Reward earned!"));
    EXPECT_TRUE(Get<AppLovinMaxManager>()->IsShowingRewardedAd());
    CloseAd();
    Step(5);
    EXPECT_EQ(ResultOf(shown), Result::Success);
    EXPECT_FALSE(engine->IsPaused() || Find("TestAdCard"));
    // Loading the next ad may already have finished by now, and its timing is no part of this
    // order.
    std::erase(events, "loaded");
    // The attempt and the start carry the placement asked for, the other two "test-rewarded". Both
    // come before the caller's own result.
    EXPECT_THAT(events, ElementsAre("attempt chest", "started chest", "closed test-rewarded",
                                    "success test-rewarded", "result"));

    // The next one starts without that reward, and the back key cuts it short.
    WaitForLoads();
    const auto next = ads->ShowRewarded("chest");
    // Just short of the reward, which the first showing had earned by 3.1 s.
    StepSeconds(2.9);
    GetInput().Push({.kind = InputEvent::Kind::KeyDown, .key = Key::Escape});
    Step(2);
    EXPECT_EQ(ResultOf(next), Result::Canceled);
    // WaitForLoads emptied the list, so a success left over from the first showing cannot disturb
    // this check.
    EXPECT_THAT(events, Not(Contains(StartsWith("success"))));
}

TEST_F(SdkAdsTest, LoadsAreSpacedHoweverOftenTheyAreAskedForAndRetriedAfterAFailure) {
    SetSupply(AdSupply::None);
    Start();
    // Twenty requests in ten seconds lead to three failed loads. The refused requests raise no
    // attempt either, or it would be in the list.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(ResultOf(ads->ShowRewarded("a")), Result::NotReady);
        StepSeconds(0.5);
    }
    EXPECT_THAT(TakeEvents(), ElementsAre("error 204", "error 204", "error 204"));

    SetSupply(AdSupply::Normal);
    // No request is made in this time, so the load that succeeds is the manager's own retry.
    StepSeconds(3.2);
    EXPECT_THAT(TakeEvents(), ElementsAre("loaded"));
    EXPECT_TRUE(ads->IsRewardedReady() && ads->IsInterstitialReady());
}

TEST_F(SdkAdsTest, ADisplayFailureSettlesTheRequestAndLoadsAnew) {
    // The ad loads normally and fails only when it is to be displayed.
    SetSupply(AdSupply::Fail);
    Start();
    WaitForLoads();

    const auto rewarded = ads->ShowRewarded("a");
    Step();
    EXPECT_EQ(ResultOf(rewarded), Result::Error);
    EXPECT_THAT(events, ElementsAre("attempt a", "started a", "error -4205"));

    // The request is pending at first, hence the "x", and settles within one step without being
    // reported as watched.
    EXPECT_EQ(InterstitialPattern(1), "x");
    EXPECT_THAT(events, Not(Contains("interstitial")));
    WaitForLoads();
    EXPECT_TRUE(ads->IsRewardedReady() && ads->IsInterstitialReady());
}

TEST_F(SdkAdsTest, InterstitialsFollowTheRuleForTheWalletsCountry) {
    const struct {
        // FR falls under the general rule, every third request. DE is listed, so every second one
        // applies. "de" gets the general rule, as the country is compared with its case.
        const char *country, *pattern;
    } cases[] = {{"FR", "--x--x"}, {"DE", "-x-x-x"}, {"de", "--x--x"}};
    for (const auto& [country, pattern] : cases) {
        RestartEngine();
        // Stored before Start, so that the wallet finds the country when it boots.
        Service<Preferences>().SetString("Wallet", fmt::format(R"({{"country":"{}"}})", country));
        Start(R"(, "intersititalFrequency": 3, "customCountries": ["DE"],
                 "customInterstitialRules": {"intersititalFrequency": 2})");
        EXPECT_EQ(InterstitialPattern(6), pattern) << country;
        EXPECT_THAT(events, Contains("interstitial"));
    }

    // One that falls due while none is loaded is shown at the next request.
    SetSupply(AdSupply::None);
    // The count continues from the last case, which ended on a shown ad. The third request is due
    // but has nothing to show and stays due, so the next one gives "x", and the one after that
    // starts a new count with "-".
    EXPECT_EQ(InterstitialPattern(3), "---");
    SetSupply(AdSupply::Normal);
    EXPECT_EQ(InterstitialPattern(2), "x-");
}

TEST_F(SdkAdsTest, TheBannerShowsOnRequestInTheDevicesLanguage) {
    // Replaces the fixture's English before the boot.
    Service<Device>().language = SystemLanguage::Russian;
    Start(R"(, "useBanner": true)");
    Step();
    EXPECT_THAT(Texts(), IsEmpty());

    ads->SetBannerShown(true);
    // Both the value and the visible text change within the call, with no step in between.
    EXPECT_TRUE(ads->BannerShown().Value());
    EXPECT_THAT(Texts(), Contains("ТЕСТ"));
    ads->SetBannerShown(false);
    EXPECT_THAT(Texts(), IsEmpty());
}

} // namespace
} // namespace Testing
