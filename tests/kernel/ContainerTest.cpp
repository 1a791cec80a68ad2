/*
 * Boots an application from lists of links and checks in what order its modules start, fail and
 * get replaced. Scripted modules note their class name when their start is asked for, and `~` plus
 * that name when unloaded, so the event list shows what the container decided. Hold has to come
 * before the boot or restart it should affect, because the promise is looked up by class name when
 * a module starts. Settling it lets the container go on within the same call, so the checks follow
 * without a frame step.
 */
#include "KernelTest.h"

#include "kernel/services/ILocalizationManager.h"

namespace Testing {

namespace {

using IAuth = IService<1>;
using ITracker = IService<2>;
using IPurse = IService<3>;
using IScripts = IService<4>;
using IConsent = IService<5>;
using IWeb = IService<6>;

// clang-format off
struct Web : Serving<Web, IWeb> {};
struct Consent : Serving<Consent, IConsent> {};
// Scripts, Purse and Tracker depend on Auth in a chain, so holding Auth alone stops four modules.
struct Auth : Serving<Auth, IAuth, IWeb, IConsent> {};
struct Scripts : Serving<Scripts, IScripts, IAuth> {};
struct Purse : Serving<Purse, IPurse, IScripts> {};
struct Tracker : Serving<Tracker, ITracker, IScripts, IPurse> {};
struct Hen : Serving<Hen, IService<7>, IService<8>> {};
struct Egg : Serving<Egg, IService<8>, IService<7>> {};
// clang-format on

/// Fills a core link without serving it, which is all that the order of creation needs.
struct Texts : Serving<Texts, IService<9>, IWeb, ISerializator> {};

// The constructor throws, so there is no object to start, unlike a module whose start promise is
// rejected.
struct Unmakeable : Serving<Unmakeable, IWeb> {
    Unmakeable() { throw Error("no parts"); }
};

struct Restarter : Serving<Restarter, IService<10>> {
    int Restart() {
        GetApp().Boot()->Restart();
        // The restart has already unloaded this module, yet the increment writes to its member, so
        // the old object must stay alive until the call returns.
        return ++restarts;
    }

    int restarts = 0;
};

struct ContainerTest : KernelTest {
    // Lists dependants ahead of what they need, such as Auth before Web and Consent, so following
    // the list blindly would fail the order test. The progress test relies on there being ten
    // links.
    static std::vector<ModuleLink> LikeTheGame() {
        return {Use<IAuth, Auth>(),
                Use<ITracker, Tracker>(),
                Use<IPurse, Purse>(),
                Use<IScripts, Scripts>(),
                Use<IConsent, Consent>(),
                Use<ISerializator, Records>(),
                Use<ILocalizationManager, Texts>(),
                Use<IServerTime, StillTime>(),
                Use<IWeb, Web>(),
                Use<ITimer, FrameTimer>()};
    }
};

TEST_F(ContainerTest, CoreModulesComeFirstAndEachModuleFollowsItsDependencies) {
    App::WaitForState(AppState::ModulesInitialized, [] { Note("all"); });
    App::WaitForState(AppState::CoreModulesInitialized, [] { Note("core"); });
    Boot(LikeTheGame());

    // Web starts among the core modules because Texts needs it.
    EXPECT_THAT(TakeEvents(),
                ElementsAre("FrameTimer", "Records", "StillTime", "Web", "Texts", "core", "Consent",
                            "Auth", "Scripts", "Purse", "Tracker", "all"));
    EXPECT_THAT(TakeLog(Log::Level::Warning), IsEmpty());
}

TEST_F(ContainerTest, ASlowModuleHoldsBackOnlyItsDependantsAndProgressCountsModules) {
    std::vector<float> reports;
    App::InitPromise().Progress([&](float share) { reports.push_back(share); });
    const Promise<> login = Hold("Auth");
    Boot(LikeTheGame());
    EXPECT_EQ(App::State(), AppState::CoreModulesInitialized);
    EXPECT_EQ(TakeEvents().back(), "Auth");
    // Five core modules and Consent have started. Auth has noted its name, but its promise is
    // pending, so it does not count yet.
    EXPECT_THAT(reports, SizeIs(6));
    EXPECT_FALSE(Get<Tracker>()->Initialized());

    login.Resolve();
    EXPECT_THAT(TakeEvents(), ElementsAre("Scripts", "Purse", "Tracker"));
    EXPECT_TRUE(App::Initialized());
    ASSERT_THAT(reports, SizeIs(10));
    for (int i = 0; i < 10; ++i)
        EXPECT_FLOAT_EQ(reports[i], (i + 1) / 10.0f);
}

TEST_F(ContainerTest, StartUpEndsWhenARegisteredDependencyFails) {
    const Promise<> login = Hold("Auth");
    Boot(LikeTheGame());
    login.Reject(Error("offline"));

    // The final state is reached despite the rejection, so it does not prove that a given module
    // works.
    EXPECT_EQ(App::State(), AppState::ModulesInitialized);
    EXPECT_FALSE(Get<Auth>()->Initialized());
    EXPECT_THAT(TakeErrors(),
                Contains(AllOf(StartsWith("Cannot initialize module Interface: "),
                               EndsWith(" Auth. Exception was thrown. Skipping..."))));
}

TEST_F(ContainerTest, ADependencyThatFailsOnDemandIsSkipped) {
    // Auth is listed before Web, so Web starts as its dependency and the failure is reported as a
    // dependency error.
    Hold("Web").Reject(Error("no cable"));
    Boot({Use<IAuth, Auth>(), Use<IWeb, Web>(), Use<IConsent, Consent>()});

    EXPECT_TRUE(App::Initialized());
    EXPECT_TRUE(Get<Auth>()->Initialized());
    EXPECT_THAT(TakeErrors(), Contains(StartsWith("Cannot resolve dependency Interface: ")));
}

TEST_F(ContainerTest, MissingAndUnmakeableDependenciesAreSkipped) {
    Boot({Use<IAuth, Auth>(), Use<IWeb, Unmakeable>()});

    EXPECT_TRUE(App::Initialized());
    EXPECT_TRUE(Get<Auth>()->Initialized());
    EXPECT_FALSE(Get<IWeb>());
    // IConsent has no link at all, which gives an information line, while the throwing constructor
    // is reported as an error.
    EXPECT_THAT(TakeLog(Log::Level::Info), Contains(EndsWith("Auth. Cannot find dependency!")));
    EXPECT_THAT(TakeLog(Log::Level::Warning), Contains("Core Link of type ITimer not found"));
    EXPECT_THAT(TakeErrors(), AllOf(Contains("Exception: no parts"),
                                    Contains(StartsWith("Cannot find any implementation"))));
}

TEST_F(ContainerTest, ModulesThatDependOnEachOtherBothStart) {
    Boot({Use<IService<7>, Hen>(), Use<IService<8>, Egg>()});

    // Hen is listed first and asks for Egg, whose own need leads back to Hen. The cycle is cut
    // there, so Egg starts before the Hen it depends on.
    EXPECT_THAT(TakeEvents(), ElementsAre("Egg", "Hen"));
    EXPECT_TRUE(App::Initialized());
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Circular dependency detected: Hen and Egg depend on each other"));
}

TEST_F(ContainerTest, AModuleIsCreatedOnceForEachPairOfClassAndInterface) {
    Boot({Use<IWeb, Web>(), Use<IWeb, Web>(), Use<IModule, Web>()});

    EXPECT_THAT(TakeEvents(), ElementsAre("Web", "Web"));
    // The repeated link reuses the first module and the link through IModule makes another, hence
    // two notes for three links. The inner parentheses keep the template's comma from splitting
    // the macro's arguments.
    EXPECT_EQ(Get<Web>(), (Use<IWeb, Web>().GetModule<Web>()));
    EXPECT_NE(Get<Web>(), (Use<IModule, Web>().GetModule<Web>()));
}

TEST_F(ContainerTest, ARegisteredModuleCanBeAwaitedWhileItStarts) {
    const Promise<> start = Hold("Web");
    Boot({Use<IWeb, Web>()});
    const Ref<App> app = App::Core().As<App>();
    IPromise<> started;
    Ref<IModule> module;
    ASSERT_TRUE(app->HasModule(Use<IWeb, Web>(), started, module));
    EXPECT_EQ(module.As<Web>(), Get<Web>());
    EXPECT_TRUE(started.IsPending());
    start.Resolve();
    EXPECT_EQ(started.CurrentState(), PromiseState::Resolved);

    EXPECT_FALSE(app->HasModule(Use<IAuth, Auth>(), started, module));
    // Both outputs still held values from the successful call, so this shows that a failed one
    // clears them.
    EXPECT_FALSE(started || module);
}

TEST_F(ContainerTest, ACachedGetterComplainsUntilItsModuleExists) {
    Boot({});
    EXPECT_TRUE(App::Initialized());
    EXPECT_FALSE(App::Core()->Timer());
    EXPECT_THAT(TakeErrors(), ElementsAre("Cannot get module <b>ITimer</b>! Not ready yet. "
                                          "Consider adding a dependency to calling module"));

    // The failed lookup above must not be cached, or this timer would stay hidden from the getter.
    App::Core()->CreateModule(Use<ITimer, FrameTimer>());
    EXPECT_TRUE(App::Core()->Timer());
}

TEST_F(ContainerTest, AThrowingWaiterDoesNotStopTheNext) {
    App::WaitForState(AppState::ModulesInitialized, [] { throw Error("bad waiter"); });
    App::WaitForState(AppState::ModulesInitialized, [] { Note("next"); });
    Boot({});
    // This state has already passed, so the callback runs at once.
    App::WaitForState(AppState::CoreModulesInitialized, [] { Note("late"); });

    EXPECT_THAT(TakeEvents(), ElementsAre("next", "late"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Exception: bad waiter"));
}

TEST_F(ContainerTest, AHundredRestartsLeaveNothingBehind) {
    const Ref<IBoot> boot = Boot(LikeTheGame());
    const ModuleLink link = Use<IAuth, Auth>();
    const int objects = GetWorld().ObjectCount();
    for (int i = 0; i < 100; ++i) {
        const Ref<Auth> before = link.GetModule<Auth>();
        const Ref<IApp> oldApp = App::Core();
        ASSERT_EQ(boot->Restart().CurrentState(), PromiseState::Resolved);
        ASSERT_NE(link.GetModule<Auth>(), before);
        ASSERT_EQ(link.GetModule<Auth>(), Get<Auth>());
        // The old objects are gone within two frames. A Ref to a destroyed object tests false, so
        // holding `before` and `oldApp` does not keep them alive.
        Step(2);
        ASSERT_FALSE(before || oldApp);
    }
    EXPECT_EQ(GetWorld().ObjectCount(), objects);
}

TEST_F(ContainerTest, AModuleOutlivesItsOwnCallToRestart) {
    Boot({Use<IService<10>, Restarter>()});
    EXPECT_EQ(Get<Restarter>()->Restart(), 1);
    EXPECT_THAT(TakeEvents(), ElementsAre("Restarter", "~Restarter", "Restarter"));
}

TEST_F(ContainerTest, AnAnswerToTheUnloadedApplicationDoesNotFinishTheNewOne) {
    const Promise<> first = Hold("Web");
    const Ref<IBoot> boot = Boot({Use<IWeb, Web>(), Use<IAuth, Auth>()});
    // Replaces the entry under the same name: the running Web still waits on `first`, and the Web
    // made by the restart gets `second`.
    const Promise<> second = Hold("Web");
    const IPromise<> restarted = boot->Restart();
    TakeEvents();

    // If the old answer counted for the new container, Auth would start and note its name here.
    first.Resolve();
    EXPECT_THAT(TakeEvents(), IsEmpty());
    EXPECT_TRUE(restarted.IsPending());
    second.Resolve();
    EXPECT_FALSE(restarted.IsPending());
}

} // namespace

} // namespace Testing
