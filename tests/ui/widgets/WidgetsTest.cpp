/*
 * Drives small interface widgets as a player would and checks what can be seen or heard of them.
 * The tests show templates or load objects from JSON, click and step frames, then compare scales,
 * active objects, recorded calls and logged errors. Where a widget depends on a module, the order
 * of showing it and calling Start matters, because some tests put the widget up first to see it
 * wait. Steps stand for time at 60 frames a second, so 30 of them are half a second.
 */
#include "kernel/services/cloud/IWalletManager.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/device/Device.h"
#include "platform/graphics/Camera.h"
#include "platform/widgets/controls/Button.h"
#include "ui/PiecesTest.h"
#include "ui/widgets/AsyncButton.h"
#include "ui/widgets/DownloadabeRawImage.h"
#include "ui/widgets/HyperLink.h"
#include "ui/widgets/Physics2DButton.h"
#include "ui/widgets/Rotator.h"
#include "ui/widgets/SimpleToggle.h"
#include "ui/widgets/Vibration.h"

namespace Testing {
namespace {

using WidgetsTest = PiecesTest;

TEST_F(WidgetsTest, AnAsyncButtonRunsOneJobAtATimeAndRecoversFromAnyFailure) {
    const Ref<AsyncButton> button =
        Show<AsyncButton>(R"({"template": "Templates/Ui/AsyncButton"})");
    const auto looksBusy = [&] { return button->Owner().Find("Loading")->IsActive(); };
    // No job has been set yet, so this click must not leave the button busy.
    Click(&button->Owner());
    EXPECT_FALSE(looksBusy());

    // This job fails before there is any promise to reject, so the button has to catch the
    // exception itself.
    button->Init([]() -> IPromise<> { throw Error("No job"); });
    Click(&button->Owner());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("No job")));

    std::vector<Promise<>> jobs;
    // The returned copy shares its state with the stored promise, which lets the test settle the
    // job from outside.
    button->Init([&] { return jobs.emplace_back(Promise<>::Create()); });
    Click(&button->Owner());
    Click(&button->Owner());
    // Stops the test here on failure, because jobs[0] is used below.
    ASSERT_THAT(jobs, SizeIs(1));
    EXPECT_TRUE(looksBusy());
    jobs[0].Reject(Error("Failed"));
    EXPECT_FALSE(looksBusy());
    // The rejection has freed the button, so this click starts the second job.
    Click(&button->Owner());
    EXPECT_THAT(jobs, SizeIs(2));
}

TEST_F(WidgetsTest, ABounceEndsAtItsStartScaleWhileTimeStandsOrItIsHidden) {
    Start({Named<ISoundManager>("SoundManager")});
    int sounds = 0;
    Service<Audio>().soundStarted.Add([&](const AudioClip&) { ++sounds; });
    GetClock().SetTimeScale(0);
    const Ref<Button> button = Show<Button>(R"({"template": "Templates/Ui/Button", "scale": 2,
        "components": {"BounceAnimation": {"clickSound": "Sounds/Click"}, "ButtonClickBounce": {}}})");
    Press({270, 480});
    Step(20);
    // The button shrinks from 2 to about 1.81 although the time scale is 0, so the bounce runs in
    // unscaled time.
    EXPECT_THAT(button->GetTransform().LocalScale().x, FloatNear(1.812f, 0.012f));
    Release({270, 480});
    // Hides the button right after the release, before any frame could bring it back to full size.
    button->Owner().SetActive(false);
    Step(20);
    EXPECT_EQ(button->GetTransform().LocalScale().x, 2);
    EXPECT_EQ(sounds, 1);

    button->Owner().SetActive(true);
    Click({270, 480});
    // Destroys the button in the middle of a bounce; the steps after it cover the frames in which
    // the animation would have gone on.
    button->Owner().Destroy();
    Step(20);
}

TEST_F(WidgetsTest, AWorldButtonIsClickedThroughThePointerModule) {
    LoadObjects(R"({"position": [0, 0, -10], "components": {"Camera": {}}}, {"name": "Crate",
        "components": {"BoxCollider2D": {}, "BounceAnimation": {}, "Physics2DButton": {}}})");
    const Ref<Physics2DButton> button = Find("Crate")->GetComponent<Physics2DButton>();
    int clicks = 0;
    // Both listeners are added before the modules start and must still hear the click: 1 + 10 =
    // 11.
    button->AddListener([&] { ++clicks; });
    button->AddListener([&] { clicks += 10; });
    Start({Named<IEventManager>("EventsManager")});
    Click({270, 480});
    EXPECT_EQ(clicks, 11);
    EXPECT_LT(button->GetTransform().LocalScale().x, 1);

    // Lets the first bounce finish, so that a scale of exactly 1 below proves that the disabled
    // button started none.
    Step(20);
    button->SetInteractable(false);
    Click({270, 480});
    EXPECT_EQ(clicks, 11);
    EXPECT_EQ(button->GetTransform().LocalScale().x, 1);
}

TEST_F(WidgetsTest, AWorldButtonWithoutThePointerModuleSaysSo) {
    Start();
    // The app is already running without the module here, so there is nothing left to wait for.
    Spawn<Physics2DButton>()->AddListener([] {});
    EXPECT_THAT(TakeErrors(), ElementsAre("Physics2DButton requires IEventManager module!"));
}

TEST_F(WidgetsTest, LoopsAndSpinnersRunInUnscaledTime) {
    GetClock().SetTimeScale(0);
    LoadObjects(
        R"({"name": "Star", "components": {"Rotator": {"speed": 180}, "CustomLoopAnimation": {}}})");
    const Transform& star = Find("Star")->GetTransform();
    Step(30);
    // Half a second at 180 degrees a second is a quarter turn, which points the right axis
    // straight up.
    EXPECT_NEAR(star.Right().y, 1, 1e-3);
    EXPECT_NEAR(star.LocalScale().x, 0.5, 0.02);
    Step(33);
    EXPECT_LT(star.LocalScale().x, 0.05);
}

TEST_F(WidgetsTest, AnImageShowsOnlyItsLatestDownload) {
    const auto avatar = Show<DownloadabeRawImage>(R"({"template": "Templates/Ui/Avatar"})");
    const Ref<RawImage> image = avatar->GetComponent<RawImage>();
    const Ref<SceneObject> spinner = avatar->Owner().Find("Loading");
    const auto picture = [](const std::string& name) {
        return GetResources().Load<Texture>("Sprites/Icons/" + name);
    };
    // They are resolved in the opposite order below, so the outdated picture arrives last and must
    // not replace the newer one.
    const auto earlier = Promise<Ref<Texture>>::Create(), later = Promise<Ref<Texture>>::Create();
    avatar->SetUp(earlier);
    avatar->SetUp(later);
    Step(15);
    EXPECT_FALSE(image->IsEnabled());
    EXPECT_NEAR(spinner->GetTransform().Right().y, 1, 1e-3);

    later.Resolve(picture("Coin"));
    earlier.Resolve(picture("Hat"));
    EXPECT_TRUE(image->IsEnabled() && !spinner->IsActive());
    EXPECT_EQ(image->GetTexture()->Name(), picture("Coin")->Name());
    // With no download to wait for, the image falls back to the Person picture.
    avatar->SetUp({});
    EXPECT_EQ(image->GetTexture()->Name(), picture("Person")->Name());
}

TEST_F(WidgetsTest, OnlyALinkIsClickedAndItOpensUnlessThatIsOff) {
    std::vector<std::string> calls;
    // Records the address instead of opening it, in the same list as the link's own event, so the
    // order of the two is checked as well.
    Service<Device>().urlOpener = [&](const std::string& url) { calls.push_back("open " + url); };
    for (const char* opens : {"true", "false"}) {
        // The doubled braces are literal ones for the JSON; the single pair takes the value of
        // openLinkOnClick.
        const Ref<HyperLink> link =
            Show<HyperLink>(fmt::format(R"({{"template": "Templates/Ui/LinkText",
            "components": {{"HyperLink": {{"openLinkOnClick": {}}}, "Label": {{"takesHits": true,
                "text": "read <link=\"https://example.com\">the rules</link> now"}}}}}})",
                                        opens));
        link->OnLinkClicked.Add([&](const std::string& id) { calls.push_back(id); });
        // This point lies on the plain text before the link and must add no call; the next one
        // hits the link.
        Click({100, 480});
        Click({270, 480});
    }
    EXPECT_THAT(calls, ElementsAre("https://example.com", "open https://example.com",
                                   "https://example.com"));
}

TEST_F(WidgetsTest, AToggleReportsClicksButNotSettings) {
    const Ref<SimpleToggle> toggle =
        Show<SimpleToggle>(R"({"template": "Templates/Ui/SimpleToggle"})");
    const Ref<SceneObject> tick = toggle->Owner().Find("On");
    std::vector<bool> heard;
    toggle->OnValueChanged().Add([&](bool on) { heard.push_back(on); });
    EXPECT_FALSE(tick->IsActive());
    // Moves the tick without telling listeners, so the click below is the only change in the list.
    toggle->SetValue(true);
    EXPECT_TRUE(tick->IsActive());
    Click(&toggle->Owner());
    EXPECT_FALSE(tick->IsActive());
    EXPECT_THAT(heard, ElementsAre(false));
}

TEST_F(WidgetsTest, LabelsWaitForTheirModulesAndFollowThemWhileTheyLive) {
    // Both labels are shown before their modules exist and get their texts once Start has brought
    // those up.
    const Ref<Label> label = Show<Label>(R"({"template": "Templates/Ui/Label",
        "components": {"LocalizedText": {"key": "#ago"}}}, {"template": "Templates/Ui/WalletPill"})");
    Step();
    Start({Named<IWalletManager>("WalletManager")});
    EXPECT_THAT(Texts(), ElementsAre("ago", "0"));
    Get<ILocalizationManager>()->SetLanguage(SystemLanguage::Russian);
    Get<IWalletManager>()->ForceRefresh(1200);
    EXPECT_THAT(Texts(), ElementsAre("назад", "1200"));

    label->Owner().Parent()->Destroy();
    Step();
    // Both modules change again after the labels are gone, which must not reach a destroyed label.
    Get<ILocalizationManager>()->SetLanguage(SystemLanguage::English);
    Get<IWalletManager>()->ForceRefresh(1);
}

TEST_F(WidgetsTest, AFailingVibratorIsIgnored) {
    int buzzes = 0;
    Service<Device>().OnVibrated.Add([&](const std::vector<std::int64_t>&, int) {
        ++buzzes;
        // Each overload is called once and both are counted, so the first exception neither gets
        // out nor stops later vibrations.
        throw Error("No permission");
    });
    Vibration::Vibrate(50);
    Vibration::Vibrate({0, 50, 20, 50}, -1);
    EXPECT_EQ(buzzes, 2);
}

} // namespace

} // namespace Testing
