/*
 * Opens the dialog windows through the window manager and checks what their promises give, which
 * texts are on screen and what closes them. A test opens a window through a helper of the fixture,
 * lets it settle or steps the clock, then taps, types or presses keys, and reads the promise and
 * the visible texts. Advertisements come from `ScriptedAds`, so the test itself sets when one is
 * ready and how it ends. GoogleTest builds a new fixture for each test, so counts and recorded
 * advertisements start from nothing.
 */
#include "platform/widgets/Image.h"
#include "support/WindowTest.h"
#include "ui/dialogs/AdLoadingWindow.h"
#include "ui/dialogs/DialogWindow.h"
#include "ui/dialogs/EnterTextWindow.h"
#include "ui/dialogs/LanguageSelectorWindow.h"
#include "ui/dialogs/LoadingScreen.h"
#include "ui/dialogs/PopUpMessage.h"
#include "ui/dialogs/PopUpWindow.h"
#include "ui/dialogs/ProcessWindow.h"

namespace Testing {
namespace {

using namespace CorvexFramework::Utils::UI;

/// Its rewarded advertisement is ready, and ends, when the test says so.
struct ScriptedAds : Module, IAdsManager {
    static void Describe(TypeBuilder<ScriptedAds>& type) { type.Base<Module>(); }

    bool IsRewardedReady() const override { return ready; }
    IPromise<RewardedShowResult> ShowRewarded(const std::string& placementId) override {
        // Recorded before the promise is made, so a test can tell both that an advertisement was
        // asked for and how often.
        shown.push_back(placementId);
        // The promise is kept as well as returned, so the test can settle later what the window is
        // waiting for. A second call replaces it.
        return outcome = Promise<RewardedShowResult>::Create();
    }
    IPromise<bool> ShowRewardedWithLoadingWindow(const std::string&) override { return {}; }
    bool IsInterstitialReady() const override { return false; }
    IPromise<> ShowInterstitial(const std::string&) override { return {}; }
    bool IsBannerEnabled() const override { return false; }
    IStatefulEvent<bool>& BannerShown() override { return banner; }
    void SetBannerShown(bool) override {}

    bool ready = false;
    std::vector<std::string> shown;
    Promise<RewardedShowResult> outcome;
    StatefulEvent<bool> banner{false};
};

// Reads a promise without waiting for it: a value that is there already comes back at once, and a
// pending promise gives an empty optional.
template <class T>
std::optional<T> ResultOf(const IPromise<T>& promise) {
    // Shared with the callback, which may outlive this call when the promise is still pending; a
    // reference to a local would dangle by then.
    const auto result = std::make_shared<std::optional<T>>();
    promise.Done([result](const T& value) { *result = value; });
    return *result;
}

class DialogsTest : public WindowTest {
protected:
    DialogsTest() {
        BootWindows({"AdLoadingWindow", "DialogWindow", "EnterTextWindow", "LanguageSelectorWindow",
                     "PopUpMessage", "PopUpWindow", "ProcessWindow"});
    }

    // Settling first gives a window time to finish closing. The texts are checked besides the
    // manager, so a window that was dropped from the manager but still draws is noticed too.
    bool IsAllClosed() {
        Settle();
        return !Manager()->GetTopWindow() && Texts().empty();
    }

    // The 2 is the limit of the wait in seconds, and the callback counts how often it runs out.
    IPromise<bool> WaitForAd() {
        return Manager()->Show<AdLoadingWindow, AdLoadingWindow::Args, bool>(
            {"generic", 2, [this] { ++timeouts; }, &ads});
    }

    // Showing the window and asking the question are two steps here: the promise comes from
    // `ShowDialog`, not from the manager.
    static IPromise<bool> Ask(const std::string& key) {
        return Manager()->Show<DialogWindow>().As<DialogWindow>()->ShowDialog(key, "#yes",
                                                                              "#cancel");
    }

    static IPromise<std::string> AskForText(EnterTextArgs args) {
        return Manager()->Show<EnterTextWindow, EnterTextArgs, std::string>(std::move(args));
    }

    static void Follow(const IPromise<>& process) {
        Manager()->Show<ProcessWindow, IPromise<>>(process);
    }

    static void ChooseLanguage() {
        Manager()->Show<LanguageSelectorWindow, Ref<ILocalizationManager>>(
            Get<ILocalizationManager>());
    }

    ScriptedAds ads;
    int timeouts = 0;
};

TEST_F(DialogsTest, OnlyAnAdvertisementWatchedToTheEndIsTrue) {
    using enum RewardedShowResult;
    for (const RewardedShowResult ending : {Success, NotReady, Canceled, Error}) {
        ads.ready = false;
        // The list grows with each advertisement, and the check below wants exactly one entry for
        // this round.
        ads.shown.clear();
        const IPromise<bool> result = WaitForAd();
        StepSeconds(1);
        ads.ready = true;
        // One second has passed before the advertisement was ready, so these three go beyond the
        // limit of 2. A timer still running under the advertisement would show up in `timeouts` at
        // the end.
        StepSeconds(3);
        ASSERT_THAT(ads.shown, ElementsAre("generic"));
        EXPECT_TRUE(result.IsPending());
        ads.outcome.Resolve(ending);
        EXPECT_EQ(ResultOf(result), ending == Success) << EnumName(ending);
        EXPECT_TRUE(IsAllClosed());
    }
    EXPECT_EQ(timeouts, 0);
}

// The limit is 2 seconds: the promise is still pending after 1.8 and gives false after 1.8 + 0.3 =
// 2.1, although the time scale is 0 throughout.
TEST_F(DialogsTest, TheWaitForAnAdvertisementTimesOutWithGameTimeStopped) {
    const IPromise<bool> result = WaitForAd();
    Settle();
    GetClock().SetTimeScale(0);
    StepSeconds(1.8);
    EXPECT_TRUE(result.IsPending());
    StepSeconds(0.3);
    EXPECT_EQ(ResultOf(result), false);
    EXPECT_EQ(timeouts, 1);
    // Game time runs again before the check that the window has closed, so the closing itself is
    // not tested with time stopped.
    GetClock().SetTimeScale(1);
    EXPECT_TRUE(IsAllClosed());
}

TEST_F(DialogsTest, NoAdvertisementFollowsOnceThePlayerHasGivenUp) {
    for (const bool whileOpening : {false, true}) {
        ads.ready = false;
        const IPromise<bool> result = WaitForAd();
        if (whileOpening) {
            // There is no `Settle` before this key, so it arrives while the window is still
            // opening. The other round closes it by its button once it stands open.
            PressKey(Key::Escape);
        } else {
            Settle();
            Tap("Close");
        }
        // Readiness comes after the player has left. A window still watching for it would ask for
        // the advertisement and fill `shown`.
        ads.ready = true;
        EXPECT_TRUE(IsAllClosed());
        EXPECT_EQ(ResultOf(result), false);
        EXPECT_THAT(ads.shown, IsEmpty());
    }
}

// The two numbers are the longest and the shortest text allowed. "Яж" has 2 characters and is
// refused for a minimum of 3. Typing " ёжик" after it stops at 5, "Яж ёж", and Backspace leaves
// "Яж ё", which Return confirms.
TEST_F(DialogsTest, TextIsTypedWithinItsLimitsAndTakenAsItIs) {
    const IPromise<std::string> result = AskForText({"#language", 5, 3, "Я"});
    Settle();
    TypeText("ж");
    Tap("Confirm");
    Settle();
    EXPECT_THAT(Texts(), Contains(HasSubstr("too short")));
    // The warning about the short text goes away by itself within 2 seconds, while the window
    // stays open.
    StepSeconds(2);
    EXPECT_THAT(Texts(), Not(Contains(HasSubstr("too short"))));
    EXPECT_TRUE(result.IsPending());

    Tap("Input");
    TypeText(" ёжик");
    PressKey(Key::Backspace);
    PressKey(Key::Return);
    EXPECT_EQ(ResultOf(result), "Яж ё");
    EXPECT_TRUE(IsAllClosed());

    // The emoji counts as two, as in UTF-16: the text has 9 code points but 10 units, which just
    // meets the minimum of 10. Bytes are not what is counted, or the two Cyrillic letters above
    // would have passed as 4.
    const IPromise<std::string> next = AskForText({"#language", 12, 10, "Ten \U0001F600 abc"});
    Settle();
    Tap("Confirm");
    EXPECT_EQ(ResultOf(next), "Ten \U0001F600 abc") << "the earlier limit is gone";
}

TEST_F(DialogsTest, OnlyAnAnswerClosesAQuestionAndItsListenerMayAskAnother) {
    const IPromise<bool> dropped = Ask("#loading");
    const IPromise<bool> first = Ask("#language");
    IPromise<bool> second;
    // The next question is asked from inside the answer to the first, so closing the first must
    // not take the new one with it.
    first.Done([&](bool) { second = Ask("#done"); });
    Settle();
    // Neither Escape nor a click in the corner of the screen answers the question; "Yes" is still
    // there to be tapped afterwards.
    PressKey(Key::Escape);
    Click({5, 5});
    Settle();
    Tap("Yes");
    Settle();
    EXPECT_EQ(ResultOf(first), true);
    EXPECT_THAT(Texts(), Contains("Done"));
    Tap("Cancel");
    EXPECT_EQ(ResultOf(second), false);
    // A question pushed aside by a newer one gets no answer at all, not even false.
    EXPECT_TRUE(dropped.IsPending());
    EXPECT_TRUE(IsAllClosed());
}

TEST_F(DialogsTest, AMessageClosesInFourWaysButNotByATapOnItsPanel) {
    const std::function<void()> ways[] = {[&] { Tap("Okay"); }, [&] { Tap("Close"); },
                                          [&] {
                                              Click({5, 5});
                                          },
                                          [&] { PressKey(Key::Escape); }};
    for (const auto& close : ways) {
        Manager()->Show<PopUpWindow, std::string>("#done");
        Settle();
        // This point lies on the panel. The texts must all still be there after it, before one of
        // the four ways is tried.
        Click({60, 480});
        Settle();
        EXPECT_THAT(Texts(), ElementsAre("Done", "OK", "Message"));
        close();
        EXPECT_TRUE(IsAllClosed());
    }
}

TEST_F(DialogsTest, APassingMessageGetsItsFullTimeAfterOneThatWasClosedEarly) {
    Manager()->Show<PopUpMessage, std::string>("#loading");
    Settle();
    Click({5, 5});
    EXPECT_TRUE(IsAllClosed());
    Manager()->Show<PopUpMessage, std::string>("#done");
    // The message is still up after 1.4 seconds and gone after 1.6. Time already used by the first
    // message must not be taken off the second.
    StepSeconds(1.4);
    EXPECT_THAT(Texts(), ElementsAre("Done"));
    StepSeconds(0.2);
    EXPECT_TRUE(IsAllClosed());
}

TEST_F(DialogsTest, AProcessWindowFollowsOnlyItsPresentPromise) {
    const auto abandoned = Promise<>::Create(), failing = Promise<>::Create();
    Follow(abandoned);
    Settle();
    PressKey(Key::Escape);
    Follow(failing);
    Settle();
    // The window has turned to the second promise by now, so the end of the first must neither
    // close it nor change its text.
    abandoned.Resolve();
    Settle();
    EXPECT_THAT(Texts(), Contains("Please wait…"));
    EXPECT_THAT(Service<Widgets>().ReachableControls(), IsEmpty());

    failing.Reject(Error("secret"));
    // No `Settle` stands between the rejection and this check: the window changes its texts in the
    // same moment.
    EXPECT_THAT(Texts(), ElementsAre(StartsWith("Something went wrong"), "Loading"));
    Tap("Close");
    EXPECT_TRUE(IsAllClosed());

    // A promise that is already resolved when it is handed over must not leave a window behind.
    Follow(Promise<>::Resolved());
    EXPECT_TRUE(IsAllClosed());
}

TEST_F(DialogsTest, ALanguageTakesEffectAtOnce) {
    ChooseLanguage();
    Settle();
    int changes = 0;
    Get<ILocalizationManager>()->OnLanguageChanged.Add([&] { ++changes; });
    Tap("Russian");
    // Choosing the present language again still raises the event, which makes two changes in all.
    Tap("Russian");
    EXPECT_EQ(changes, 2);
    EXPECT_THAT(Texts(), ElementsAre("English", "Russian", "Язык"));
    std::vector<bool> framed;
    for (const auto& button : GetWorld().Root().GetComponentsInChildren<LanguageButton>())
        framed.push_back(button->Owner().Find("Selected")->IsActive());
    EXPECT_THAT(framed, ElementsAre(false, true));
    Tap("Close");
    EXPECT_TRUE(IsAllClosed());
}

TEST_F(DialogsTest, TheLoadingBarEasesTowardsTheProgress) {
    LoadObjects(
        R"({"template": "Templates/Ui/LoadingScreen", "name": "Loading", "active": false})");
    const Ref<ILoadingScreen> screen = Find("Loading")->GetComponent<ILoadingScreen>();
    const Ref<Image> bar = Find("Loading/Bar/Fill")->GetComponent<Image>();
    screen->SetVersion("1.2");
    EXPECT_FALSE(screen->Show().IsPending());
    screen->SetLoadProgress(0.6f);
    Step();
    // One step takes the bar to 0.05, far from the 0.6 that was set; 2 seconds later it has
    // arrived.
    EXPECT_NEAR(bar->FillAmount(), 0.05f, 0.001f);
    StepSeconds(2);
    EXPECT_NEAR(bar->FillAmount(), 0.6f, 0.001f);
    EXPECT_THAT(Texts(), ElementsAre("1.2"));
    Photograph("Loading");
    screen->Hide();
    EXPECT_THAT(Texts(), IsEmpty());
}

TEST_F(DialogsTest, EveryDialogIsTranslated) {
    // Never settled, so the process window stays open to be read and photographed.
    const auto pending = Promise<>::Create();
    const std::pair<const char*, std::function<void()>> dialogs[] = {
        {"Ad", [&] { WaitForAd(); }},
        {"Question", [] { Ask("#process_failed"); }},
        {"Text", [] { AskForText({.titleKey = "#message"}); }},
        {"Language", ChooseLanguage},
        {"Passing", [] { Manager()->Show<PopUpMessage, std::string>("#too_short"); }},
        {"Message", [] { Manager()->Show<PopUpWindow, std::string>("#process_failed"); }},
        {"Process", [&] { Follow(pending); }},
        {"Failure", [] { Follow(Promise<>::Rejected(Error(""))); }}};
    for (const SystemLanguage language : {SystemLanguage::English, SystemLanguage::Russian}) {
        Get<ILocalizationManager>()->SetLanguage(language);
        for (const auto& [name, open] : dialogs) {
            // Empties the log, so a warning found below belongs to this dialog in this language.
            TakeLog(Log::Level::Warning);
            open();
            Settle();
            // A text that still starts with "#" is a key nobody translated. The check for
            // emptiness is needed because `Each` also passes on an empty list.
            EXPECT_THAT(Texts(), AllOf(Not(IsEmpty()), Each(Not(StartsWith("#"))))) << name;
            EXPECT_THAT(TakeLog(Log::Level::Warning), IsEmpty()) << name;
            Photograph(name + EnumName(language));
            // These dialogs are left unanswered, so they are hidden by hand before the next one
            // opens.
            Manager()->HideAll();
            Settle();
        }
    }
}

} // namespace
} // namespace Testing
