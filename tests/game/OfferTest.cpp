/*
 * Drives the offer rules of the HUD from outside: made-up runs, claims, advertisements and
 * promotion settings go in, and the raised events and paid multipliers are compared with what is
 * expected. The manager and the window are connected by Start, so a test calls it before any other
 * helper. PlayRun then brings the window to a multiplier, and the test answers it with a plain
 * claim or with an advertisement whose end it decides itself. What the rules raise comes back
 * through one subscription, which fills the two lists that the expectations read.
 */
#include "game/RegisterTypes.h"
#include "game/common/Utils.h"
#include "game/offers/OfferManager.h"
#include "game/ui/widgets/UpgradeButton.h"
#include "game/ui/windows/RewardWnd.h"
#include "platform/device/Http.h"
#include "support/EngineTest.h"
#include "support/web/WebServer.h"

namespace Testing {
namespace {

using namespace Vaultrix::Scripts;
using GameEvent = Vaultrix::Scripts::Event;

/// Its advertisements end when the test says so.
class TestAds final : public AdProvider_Editor {
public:
    bool IsRewardedAvailable() const override { return available; }
    // Closing is entirely in the test's hands: nothing here checks that a video was opened or that
    // it hasn't closed before, so one advertisement can be ended twice.
    void End(bool success) {
        OnSendRewardedEvent.Invoke(nullptr,
                                   RewardedVideoClosed(EventType::RewardedVideoClosed, success));
    }

    bool available = true;
};

/// The offer rules with the HUD's own windows and buttons, and no game around them.
class OfferTest : public EngineTest {
protected:
    // The types are registered before the template is loaded, because its components are created
    // from them. The window is found here but stays unconnected until Start.
    OfferTest() {
        Vaultrix::RegisterGameTypes(engine->types);
        UsePackagedAssets();
        LoadObjects(R"({"template": "Templates/Game/HUD"})");
        wnd = Find("HUD/JumpRewardWnd")->GetComponent<JumpRewardWnd>();
    }

    void Start() {
        // The raw pointer is taken before the move. Afterwards the provider belongs to the
        // manager, and ads only refers to it.
        auto provider = std::make_unique<TestAds>();
        ads = provider.get();
        offers = std::make_unique<OfferManager>(std::move(provider),
                                                std::make_unique<AchievementManager>(),
                                                &Inventory::Instance(), &config);
        offers->Init();
        // Subscribing after Init keeps whatever Init itself raises out of the lists.
        offers->Subscribe({&config, [this](Sender, const GameEvent& event) { Record(event); }});
        wnd->Init(offers.get());
        wnd->OnClaimGoldClick.Add(offers.get(), &OfferManager::OnEvent);
    }

    void Record(const GameEvent& event) {
        raised.push_back(event.Type);
        // The cast fits this event type alone, so the type is checked first. A plain claim adds
        // nothing to paid.
        if (event.Type == EventType::OnClaimGold_Rewarded)
            paid.push_back(event.As<ClaimGold_Rewarded>().Multiplier);
    }

    /// A whole run, the pet's ram included. Returns the multiplier that its window offers.
    int PlayRun(bool newBest = false) {
        using enum GameStateType;
        // FinalSlide stands here twice in a row, so the rules see it entered and left a second
        // time before the reward.
        for (const GameStateType state : {Run, Fall, FinalSlide, FinalSlide, OnReward}) {
            offers->OnEvent(nullptr, GameStateEvent(state, EventType::EnterState));
            // A record is raised between entering and leaving Fall, so the rules know of it before
            // the window asks for its multiplier.
            if (state == Fall && newBest)
                offers->OnEvent(nullptr, GameEvent(EventType::NewBestResult));
            offers->OnEvent(nullptr, GameStateEvent(state, EventType::ExitState));
        }
        // The multiplier goes from the rules into the window and is read back from there, so the
        // tests compare what the window offers and not what the rules hold.
        wnd->SetWnd(120, newBest, 2, offers->CurrentAdMultiplier());
        return wnd->AdMultiplier();
    }

    // Opens the video through the window and closes it with no frame in between. Tests that need
    // something to happen during the video call the two halves themselves.
    void WatchAd(bool success = true) {
        wnd->OnShowRewardedVideo();
        ads->End(success);
    }

    /// Whether a plain claim makes the rules raise that.
    bool ClaimRaises(EventType type) {
        // Earlier events are dropped so that they can't count, which also loses them for later
        // expectations. Exactly one is required: an event raised twice gives false, just like one
        // that is missing.
        raised.clear();
        wnd->OnClaimGold();
        return std::ranges::count(raised, type) == 1;
    }

    void StartPromotion(const std::string& parameters) {
        WebServer server;
        server.Serve("/params", {parameters});
        offers->InitRobloxStuff(server.Url("/params"));
        // The server lives only as long as this call, so the request has to be over before it
        // returns.
        ASSERT_TRUE(StepUntil([] { return Service<Http>().RequestsInFlight() == 0; }));
    }

    // Declared before offers, which is given its address: members are destroyed in reverse order,
    // so the config outlives the manager.
    InterstitialConfig config;
    Ref<JumpRewardWnd> wnd;
    Ref<TestAds> ads;
    std::unique_ptr<OfferManager> offers;
    std::vector<EventType> raised;
    std::vector<int> paid;
};

// The first triple is refused by a plain claim, so the next window falls to 2. The session's first
// record brings 3 back, and taking it keeps the offer at 3. After the failed advertisement a
// second record changes nothing, until the pause begins a new session.
TEST_F(OfferTest, TripleIsOfferedAtFirstForARecordAndWhileItIsTaken) {
    Start();
    EXPECT_EQ(PlayRun(), 3);
    wnd->OnClaimGold();
    EXPECT_EQ(PlayRun(), 2);
    WatchAd();
    EXPECT_EQ(PlayRun(true), 3) << "the session's first record";
    WatchAd();
    EXPECT_EQ(PlayRun(), 3) << "the last triple was taken";
    WatchAd(false);
    EXPECT_EQ(PlayRun(true), 2) << "a second record";
    offers->HandlePause(true);
    EXPECT_EQ(PlayRun(), 3) << "a new session";
    // Three advertisements were shown, but the one that ended without success paid nothing.
    EXPECT_THAT(paid, ElementsAre(2, 3));
}

TEST_F(OfferTest, AnAdvertisementPaysWhatItsWindowShowsDespiteItsOwnPause) {
    Start();
    // The triple of this run is left unanswered, which lowers the next window to 2. A pause would
    // bring 3 back, so a payment of 3 would mean that the pause had reached the open
    // advertisement.
    PlayRun();
    ASSERT_EQ(PlayRun(), 2);
    wnd->OnShowRewardedVideo();
    offers->HandlePause(true);
    ads->End(true);
    EXPECT_THAT(paid, ElementsAre(2));
}

TEST_F(OfferTest, AnAdvertisementThatEndsAfterTheClaimPaysNothing) {
    Start();
    PlayRun();
    wnd->OnShowRewardedVideo();
    wnd->OnClaimGold();
    // The next run puts a new offer into the window before the old advertisement ends, so a late
    // payment for either run would show up in paid.
    PlayRun();
    ads->End(true);
    EXPECT_THAT(paid, IsEmpty());
    EXPECT_THAT(raised, Contains(EventType::RewardedVideoClosed)) << "it still counts as watched";
}

TEST_F(OfferTest, ASecondCloseOfOneAdvertisementPaysNothingAndDeclinesTheTriple) {
    Start();
    ASSERT_EQ(PlayRun(), 3);
    WatchAd();
    // The first close has paid 3 already. The second finds nothing to pay and counts as a refusal,
    // hence 2 in the next run instead of the 3 that follows a taken triple.
    ads->End(true);
    EXPECT_EQ(PlayRun(), 2);
    EXPECT_THAT(paid, ElementsAre(3));
}

TEST_F(OfferTest, RatingIsAskedForAgainAfterTwoRunsAndTwentyThreeHours) {
    SaveLoad::Instance().JumpCounter.Set(40);
    // The stamp is in minutes, and 22 hours are 1320 of them. After the two runs only the time is
    // still lacking.
    SaveLoad::Instance().LastShowRateTime.Set(utils::GetDateTimeTimestamp_min() - 22 * 60);
    Start();
    PlayRun();
    PlayRun();
    EXPECT_FALSE(ClaimRaises(EventType::ShowRateUs));
    // 3900 s are 65 minutes, and 1320 + 65 = 1385 is just past the 1380 minutes of 23 hours.
    GetClock().Sleep(3900);
    EXPECT_TRUE(ClaimRaises(EventType::ShowRateUs));
    // Asking starts the wait anew, so the very next claim stays quiet.
    EXPECT_FALSE(ClaimRaises(EventType::ShowRateUs));
}

TEST_F(OfferTest, AnUpgradeOutOfReachIsOfferedForAnAdvertisementAfterAFlight) {
    Start();
    offers->OnReset(0);
    // Asks the rules anew at each call, so the answer follows the flight and the advertisements
    // available at that moment.
    const auto jump = [&] {
        return offers->ProcessUpgradeButtons(Inventory::Instance().GetUpgradeInfo())
            .at(UpgradeButtonType::Jump);
    };
    EXPECT_FALSE(jump().IsActive);
    PlayRun();

    const auto button = Find("HUD")->GetComponentInChildren<UpgradeButton>();
    button->OnClickUpgrade.Add(offers.get(), &OfferManager::OnEvent);
    button->OnClickUpgrade.Add(&Inventory::Instance(), &Inventory::OnEvent);
    button->OnUpdate(jump());
    button->OnClick();
    // The click has only opened the advertisement. The level waits for its end.
    EXPECT_EQ(Inventory::Instance().JumpLevel(), 1);

    ads->available = false; // While one is showing, the next has not loaded.
    EXPECT_FALSE(jump().AdOffer);
    // The button now shows no offer, yet the advertisement that is already running still has to
    // bring its level.
    button->OnUpdate(jump());
    ads->End(true);
    EXPECT_EQ(Inventory::Instance().JumpLevel(), 2);
}

TEST_F(OfferTest, ThePromotionGoesFromDistanceToDelayToACountThatMayOvershoot) {
    constexpr EventType Reward = EventType::RobloxConditionTriggered;
    Start();
    StartPromotion(R"({"needAds": 2, "delay": 1})");
    // 500.9 would round to 501 but isn't enough. 501 itself is.
    offers->OnEvent(nullptr, InventoryEvent(EventType::BestResult, 500.9f));
    EXPECT_FALSE(ClaimRaises(Reward));
    offers->OnEvent(nullptr, InventoryEvent(EventType::BestResult, 501));
    EXPECT_TRUE(ClaimRaises(Reward));

    GetClock().Sleep(3900);
    EXPECT_FALSE(ClaimRaises(Reward)) << "the count begins";
    // Three are watched where two are needed, so the count has to be compared as "at least" and
    // not as "equal".
    for (int i = 0; i < 3; ++i)
        WatchAd();
    EXPECT_TRUE(ClaimRaises(Reward));
    EXPECT_FALSE(ClaimRaises(Reward));
}

TEST_F(OfferTest, ThePromotionDoesNotStartFromAnythingButItsRecord) {
    Start();
    // In turn: no JSON at all, a list in place of a record, a record without the fields, and a
    // field of the wrong type.
    for (const char* reply : {"<html>", "[]", "{}", R"({"needAds": "x", "delay": 1})"}) {
        StartPromotion(reply);
        // 900 is well above the 501 that sufficed in the test before, so only the reply can hold
        // the promotion back.
        offers->OnEvent(nullptr, InventoryEvent(EventType::BestResult, 900));
        EXPECT_FALSE(ClaimRaises(EventType::RobloxConditionTriggered)) << reply;
    }
}

} // namespace
} // namespace Testing
