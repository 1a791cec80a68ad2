/*
 * Boots toy applications and checks who is told what, and in which order, at a start, a pause, a
 * change of focus and a restart. Each toy type writes a note when it is called, and TakeEvents
 * hands over the notes gathered so far and begins a new list. Start boots without a scene, while
 * StartStage adds a loading screen and a main scene that is loaded later. Reports of coming back
 * wait for the next frame, so tests have to step before they look for them.
 */
#include "KernelTest.h"

#include "kernel/boot/AppSceneBoot.h"

namespace Testing {

namespace {

struct ToyApp : AppOf<ToyApp> {
    void OnInit() override { Note("app"); }
};

// Listens to its own events and overrides the hooks too. Notes that begin with "On" come from the
// events and the others from the hooks, so their order can be compared.
struct ToyBoot : AppBootOf<ToyApp> {
    static void Describe(TypeBuilder<ToyBoot>& type) { type.Base<AppBoot>(); }

    ToyBoot() {
        OnInitialized.Add([] { Note("OnInitialized"); });
        OnPaused.Add([] { Note("OnPaused"); });
        OnResumed.Add([] { Note("OnResumed"); });
        OnFocused.Add([](bool focused) { Note(fmt::format("OnFocused {}", focused)); });
    }

    void OnAppInitialized() override { Note("initialized"); }
    void OnAppFocusChanged(bool focused) override { Note(fmt::format("focus {}", focused)); }
};

// A loading screen made of notes. Being a component as well, it can sit on the same object as the
// boot. Its promises are resolved from the start, so the boot is never held up by an animation.
struct Curtain : Component, ILoadingScreen {
    static void Describe(TypeBuilder<Curtain>& type) {
        type.Base<Component>().Base<ILoadingScreen>();
    }

    IPromise<> Show() override { return Noted("show"); }
    IPromise<> Hide() override { return Noted("hide"); }
    void SetLoadProgress(float progress) override { Note(fmt::format("{:.0f}%", progress * 100)); }
    void SetVersion(const std::string&) override { Note("version"); }

    static IPromise<> Noted(std::string event) {
        Note(std::move(event));
        return Promise<>::Resolved();
    }
};

struct StageBoot : AppSceneBootOf<ToyApp> {
    static void Describe(TypeBuilder<StageBoot>& type) { type.Base<AppSceneBoot>(); }

    void OnMainSceneLoaded() override { Note("loaded"); }
};

struct Usher : AppListener {
    static void Describe(TypeBuilder<Usher>& type) { type.Base<AppListener>(); }

    void OnAppInitialized() override { Note("usher"); }
};

struct AppBootTest : KernelTest {
    Ref<ToyBoot> Start() {
        WriteBootAssets({Use<ITimer, FrameTimer>()});
        const Ref<ToyBoot> boot = Spawn<ToyBoot>();
        // Drops the notes of the boot itself, so that a test sees only what it causes.
        TakeEvents();
        return boot;
    }

    void StartStage() {
        // The objects loaded below name these types in their text, so they have to be registered
        // first.
        GetTypes().Add<StageBoot, Curtain>();
        WriteBootAssets({Use<ITimer, FrameTimer>()});
        WriteAsset("Scenes/Main.json", R"({"children": [{"name": "Stage"}]})");
        LoadObjects(R"({"name": "Boot", "components": {"Curtain": {},
            "StageBoot": {"mainScene": "Scenes/Main.scene", "loadingScreenWrapper": "#"}}})");
    }

    void PauseAndResume() {
        engine->SetPaused(PauseReason::Host, true);
        engine->SetPaused(PauseReason::Host, false);
        // Coming back is reported only in a later frame, so without steps the resume would be
        // missing from the notes.
        Step(2);
    }
};

TEST_F(AppBootTest, BadBootSettingsStartNothing) {
    const struct {
        const char* settings;
        const char* error;
    } cases[] = {{"", "Exception: BootConfig not found! Should be at Resources/Configs/BootConfig"},
                 {R"("modulesManifest": "null")", "ModuleManifest not found: null"},
                 {R"("modulesManifest": "Configs/Lost")", "ModuleManifest not found: Configs-Lost"},
                 {R"("modulesManifest": "Configs/ListedManifest", "globalConfig": "null")",
                  "GlobalConfig not found: null"}};
    for (const auto& [settings, error] : cases) {
        // Each case gets a new engine, so no files or applications are left over from the one
        // before.
        RestartEngine();
        if (*settings) {
            WriteBootAssets({});
            // Written after the complete set of boot files, so that the case's settings replace
            // the good ones.
            WriteAsset("Configs/BootConfig.json",
                       fmt::format(R"({{"class": "BootConfig", {}}})", settings));
        }
        Spawn<ToyBoot>();
        EXPECT_THAT(TakeErrors(), Contains(error));
        // A boot that failed leaves no application behind, and asking for it throws.
        EXPECT_THROW(ToyApp::Main(), InvalidOperationError);
    }
}

TEST_F(AppBootTest, ThePackagedSettingsLoad) {
    UsePackagedAssets();
    EXPECT_GT(BootConfig::Main().buildNumber, 0);
    EXPECT_THAT(BootConfig::Main().globalConfig.Value()->bundleId, Not(IsEmpty()));
}

TEST_F(AppBootTest, ABootRaisesTheEventFirstAndARestartTheHook) {
    WriteBootAssets({});
    // With no modules to wait for, the boot is finished by the time the call returns, and no step
    // is needed.
    EXPECT_EQ(AppBoot::BootUp<ToyBoot>().CurrentState(), PromiseState::Resolved);
    EXPECT_THAT(TakeEvents(), ElementsAre("app", "OnInitialized", "initialized"));

    // A restart calls the hook before the event, the reverse of the first boot. Its promise is
    // resolved after both.
    ToyApp::Main().Boot()->Restart().Done([] { Note("restarted"); });
    EXPECT_THAT(TakeEvents(), ElementsAre("app", "initialized", "OnInitialized", "restarted"));
}

TEST_F(AppBootTest, NothingIsRaisedBeforeTheModulesAreUp) {
    // The timer's start stays open until the test resolves it, which keeps the boot waiting with
    // its modules half up.
    const Promise<> start = Hold("FrameTimer");
    Start();
    Spawn<Usher>();
    PauseAndResume();
    engine->SetFocused(false);
    EXPECT_THAT(TakeEvents(), IsEmpty());

    // Only now does the boot finish. The listener that was spawned during the wait is told as
    // well.
    start.Resolve();
    EXPECT_THAT(TakeEvents(), Contains("usher"));
}

TEST_F(AppBootTest, LeavingIsReportedAtOnceAndComingBackAFrameLater) {
    Start();
    // These four calls fall into one frame. Going away is noted at once, hook before event. Coming
    // back waits for the step below and runs in the mirrored order, event before hook.
    engine->SetFocused(false);
    engine->SetPaused(PauseReason::Host, true);
    engine->SetPaused(PauseReason::Host, false);
    engine->SetFocused(true);
    EXPECT_THAT(TakeEvents(), ElementsAre("focus false", "OnFocused false", "OnPaused"));
    Step();
    EXPECT_THAT(TakeEvents(), ElementsAre("OnResumed", "OnFocused true", "focus true"));
}

TEST_F(AppBootTest, APauseIsIgnoredOnceAndOnlyWithinASecond) {
    const Ref<ToyBoot> boot = Start();
    boot->IgnoreNextPauseEvent();
    // The one request swallows both the pause and the resume that belongs to it. The next pair is
    // reported as usual.
    PauseAndResume();
    EXPECT_THAT(TakeEvents(), IsEmpty());
    PauseAndResume();
    EXPECT_THAT(TakeEvents(), ElementsAre("OnPaused", "OnResumed"));

    StepSeconds(2);
    boot->IgnoreNextPauseEvent();
    // 1.1 s is just over the second for which the request holds, so this pause is reported.
    StepSeconds(1.1);
    PauseAndResume();
    EXPECT_THAT(TakeEvents(), ElementsAre("OnPaused", "OnResumed"));

    boot->IgnoreNextPauseEvent();
    // Quitting is reported as a pause even though a request to ignore one has just been made.
    engine->Quit();
    EXPECT_THAT(TakeEvents(), ElementsAre("OnPaused"));
}

TEST_F(AppBootTest, ARestartEndsTheIgnoringOfPauses) {
    const Ref<ToyBoot> boot = Start();
    boot->IgnoreNextPauseEvent();
    // The request is still fresh here, well within its second, so only the restart can have ended
    // it.
    boot->Restart();
    TakeEvents();
    PauseAndResume();
    EXPECT_THAT(TakeEvents(), ElementsAre("OnPaused", "OnResumed"));
}

TEST_F(AppBootTest, ASceneBootCoversTheLoadingAndReloadsItsSceneAtARestart) {
    StartStage();
    Step();
    EXPECT_THAT(TakeEvents(), ElementsAre("version", "0%", "show", "FrameTimer", "100%", "app",
                                          "hide", "loaded"));
    // Kept for the end of the test, where it has to be empty: the restart must build a new stage
    // and not keep this one.
    const Ref<SceneObject> firstStage = Find("Stage");
    ASSERT_TRUE(firstStage);

    const IPromise<> restarted = ToyApp::Main().Boot()->Restart();
    // The old application is gone as soon as the restart is called, and there is none until the
    // scene has been loaded again.
    EXPECT_FALSE(App::Core());
    Step(3);
    EXPECT_FALSE(restarted.IsPending());
    // The old timer is destroyed behind the loading screen, before the new one starts.
    EXPECT_THAT(TakeEvents(),
                ElementsAre("0%", "show", "~FrameTimer", "FrameTimer", "app", "hide", "loaded"));
    EXPECT_FALSE(firstStage);
    EXPECT_TRUE(Find("Stage"));
}

TEST_F(AppBootTest, RestartsThatOverlapALoadOrEachOtherLeaveOneMainScene) {
    StartStage();
    const Ref<IBoot> boot = ToyApp::Main().Boot();
    // Counted before the first step, while the main scene is still loading, so the number doesn't
    // include the stage. The restart below therefore overlaps that load.
    const int withoutStage = GetWorld().ObjectCount();
    boot->Restart();
    Step(3);
    EXPECT_EQ(GetWorld().ObjectCount(), withoutStage + 1);

    boot->Restart();
    // Called while the first restart is still under way, which must not disturb it.
    boot->IgnoreNextPauseEvent();
    boot->Restart();
    Step(3);
    // Two restarts in one frame still add a single stage. A load that was overtaken must not leave
    // its scene behind.
    EXPECT_EQ(GetWorld().ObjectCount(), withoutStage + 1);
}

} // namespace

} // namespace Testing
