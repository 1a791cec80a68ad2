/*
 * Checks the life of objects in a world: the order of hooks and routines within a frame, pausing,
 * destruction, scene changes, transforms and input. Probe writes a line to a shared journal for
 * each hook, and the tests advance the engine with Step or StepSeconds and compare the journal
 * with what they expect. Probe can also run an action from inside a hook, which is how the tests
 * destroy objects, throw or pause at awkward moments.
 */
#include "platform/base/Text.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using Journal = std::vector<std::string>;

/// Notes each hook as "<object> <hook>", and then does what the test has set for that hook.
struct Probe : Component {
    static void Describe(TypeBuilder<Probe>& type) { type.Base<Component>(); }

    // The line is written before the action runs, so a hook that throws or destroys its object
    // still shows in the journal. Testing with contains first keeps operator[] from inserting an
    // empty function, whose call would throw.
    void Note(const std::string& hook) {
        Service<Journal>().push_back(Owner().Name() + " " + hook);
        if (actions.contains(hook))
            actions[hook]();
    }
    void WhenCreated() override { Note("created"); }
    void WhenEnabled() override { Note("enabled"); }
    void FirstFrame() override { Note("first"); }
    void EachStep() override { Note("step"); }
    void EachFrame() override { Note("frame"); }
    void AfterFrame() override { Note("late"); }
    void WhenDisabled() override { Note("disabled"); }
    void WhenDestroyed() override { Note("destroyed"); }
    void WhenPaused(bool paused) override { Note(paused ? "paused" : "resumed"); }
    void WhenQuitting() override { Note("quitting"); }

    // Both parameters are taken by value because they must outlive the wait; a reference to the
    // caller's string would dangle once the routine is suspended.
    Routine NoteAfter(Wait wait, std::string what) {
        co_await wait;
        Note(what);
    }

    // Keyed by the bare hook name, or by the text given to NoteAfter, since that passes through
    // Note as well.
    std::map<std::string, std::function<void()>> actions;
};

class WorldTest : public EngineTest {
protected:
    WorldTest() { GetTypes().Add<Probe>(); }

    static Ref<Probe> Add(std::string name, const Ref<SceneObject>& parent = {}) {
        return SceneObject::Create(std::move(name), parent)->AddComponent<Probe>();
    }
    // Empties the journal, so that the next check sees just what was noted since. Count leaves it
    // as it is.
    static std::string TakeJournal() {
        return Text::Join(std::exchange(Service<Journal>(), {}), ", ");
    }
    static auto Count(const std::string& note) {
        return std::ranges::count(Service<Journal>(), note);
    }
};

TEST_F(WorldTest, AFrameRunsItsHooksAndRoutinesInOrder) {
    LoadObjects(R"({"name": "a", "components": {"Probe": {}}},
                   {"name": "off", "active": false, "components": {"Probe": {}}},
                   {"name": "b", "components": {"Probe": {}}})");
    Step();
    // The inactive object gets no hook, not even "created", and the first frame has no "step".
    EXPECT_EQ(TakeJournal(),
              "a created, a enabled, b created, b enabled, a first, b first, "
              "a frame, b frame, a late, b late");

    const auto a = Find("a")->GetComponent<Probe>();
    // Started before the other routine but noted after it: "end" waits until the late hooks are
    // done, while "routine" runs between the frame and late hooks.
    a->StartRoutine(a->NoteAfter(EndOfFrame(), "end"));
    a->StartRoutine(a->NoteAfter(NextFrame(), "routine"));
    // Destruction waits for the end of the frame, so b still gets its step, frame and late hooks
    // before "disabled" and "destroyed".
    Find("b")->Destroy();
    Step();
    EXPECT_EQ(TakeJournal(),
              "a step, b step, a frame, b frame, a routine, a late, b late, a end, "
              "b disabled, b destroyed");
}

TEST_F(WorldTest, TimeScaleAndPausesStopGameTimeButNotRealTime) {
    const auto a = Add("a");
    a->StartRoutine(a->NoteAfter(Seconds(1), "scaled"));
    a->StartRoutine(a->NoteAfter(RealSeconds(1), "real"));
    GetClock().SetTimeScale(0.5f);
    StepSeconds(1);
    // At half speed one real second holds 0.5 s of game time, which makes 25 fixed steps of 0.02
    // s.
    EXPECT_EQ(Count("a step"), 25);
    EXPECT_EQ(Count("a real"), 1);
    TakeJournal();

    engine->SetPaused(PauseReason::Advertisement, true);
    engine->SetPaused(PauseReason::Host, true);
    // The host's reason still holds, so nothing resumes here; the journal shows one pause and one
    // resumption for the two overlapping reasons.
    engine->SetPaused(PauseReason::Advertisement, false);
    StepSeconds(5);
    engine->SetPaused(PauseReason::Host, false);
    EXPECT_EQ(TakeJournal(), "a paused, a resumed");
    // One second before the pause and five during it: the wall clock runs on through both.
    EXPECT_NEAR(GetClock().UnixTime(), StartTime + 6, 1e-3);

    // Half of the scaled second is already over. The other 0.5 s takes 60 frames at half speed, so
    // 59 are one too few.
    Step(59);
    EXPECT_EQ(Count("a scaled"), 0);
    Step();
    EXPECT_EQ(Count("a scaled"), 1);
}

TEST_F(WorldTest, NobodyHearsOfAResumptionThatAHookHasUndone) {
    Add("a")->actions["resumed"] = [this] { engine->SetPaused(PauseReason::Advertisement, true); };
    Add("b");
    engine->SetPaused(PauseReason::Host, true);
    TakeJournal();
    engine->SetPaused(PauseReason::Host, false);
    // The hook of a pauses the engine again before b's turn, so b is never told "resumed"; it
    // hears "paused" a second time instead.
    EXPECT_EQ(TakeJournal(), "a resumed, a paused, b paused");
}

TEST_F(WorldTest, AnObjectMayDestroyItselfAndItsParentFromAnyHook) {
    for (const char* hook : {"first", "step", "frame", "routine", "late", "disabled"}) {
        const auto parent = Add("parent");
        const auto child = Add("child", &parent->Owner());
        // The same action is set for "destroyed", so destruction is asked for again while it is
        // under way, and the child must still be destroyed just once.
        child->actions[hook] = child->actions["destroyed"] = [=] {
            child->DestroyComponent();
            child->Owner().Destroy();
            parent->Owner().Destroy();
        };
        child->StartRoutine(child->NoteAfter(NextFrame(), "routine"));
        // Still waiting when its object goes, so the routine count below reaches zero only if
        // destroying the parent drops it.
        parent->StartRoutine(parent->NoteAfter(Seconds(9), "never"));
        Step(3);
        // No ordinary frame raises "disabled", so in that case the child is still alive and is
        // switched off by hand. In the other cases the reference has become null by now.
        if (child)
            child->SetEnabled(false);
        Step();

        EXPECT_EQ(Count("child destroyed"), 1) << hook;
        EXPECT_EQ(GetWorld().ObjectCount() + GetWorld().Routines().Count(), 0) << hook;
        TakeJournal();
    }
}

TEST_F(WorldTest, AThrowingHookOrRoutineIsLoggedAndTheFrameGoesOn) {
    const auto a = Add("a");
    Add("b");
    a->actions["frame"] = a->actions["routine"] = [] { throw Error("oops"); };
    a->StartRoutine(a->NoteAfter(NextFrame(), "routine"));
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre("Exception: oops", "Exception: oops"));
    // One "b frame" and one "a late": the exception stops neither the other object's hook nor the
    // later hook of the same one.
    EXPECT_EQ(Count("b frame") + Count("a late"), 2);
}

// The reference is passed by value so that it stays in the routine's own frame across both waits.
// Each inner routine has to finish before the next line runs.
Routine Nest(Ref<Probe> probe) {
    probe->Note("outer");
    co_await probe->NoteAfter(NextFrame(), "inner");
    co_await probe->NoteAfter(NextFrame(), "second");
}

TEST_F(WorldTest, RoutinesNestAndStopWithTheirObjectButNotWithTheirComponent) {
    const auto parent = SceneObject::Create("parent");
    const auto a = Add("a", parent);
    // A disabled component keeps its routine running. It also gets no enabled or disabled hooks
    // when the parent is switched below, so the journal holds the routine's lines alone.
    a->SetEnabled(false);
    TakeJournal();
    const RoutineHandle routine = a->StartRoutine(Nest(a));
    Step();
    parent->SetActive(false);
    // Switching the parent back on does not revive the routine, so "second" is never noted.
    parent->SetActive(true);
    Step();
    EXPECT_EQ(TakeJournal(), "a outer, a inner");
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(WorldTest, LoadingASceneSparesOnlyWhatIsKept) {
    WriteAsset("Scenes/Next.json", R"({"children": [{"name": "next", "tag": "Goal"}]})");
    LoadObjects(R"({"name": "old", "children": [{"name": "kept"}]})");
    // The object has to survive although its parent, "old", goes with the replaced scene.
    Find("old/kept")->KeepAcrossScenes();
    const auto loading = GetWorld().LoadSceneAsync("Next", LoadSceneMode::Single);
    Step();
    EXPECT_TRUE(loading->isDone);
    EXPECT_FALSE(Find("old"));
    EXPECT_EQ(GetWorld().FindWithTag("Goal"), Find("next"));

    GetWorld().UnloadSceneAsync("Next");
    Step();
    EXPECT_EQ(GetWorld().ObjectCount(), 1);
    EXPECT_TRUE(Find("kept"));
}

TEST_F(WorldTest, SearchesPassOverTheSceneThatIsBeingReplaced) {
    const std::string goal = R"("tag": "Goal", "components": {"Probe": {}})";
    WriteAsset("Scenes/Next.json", R"({"children": [{"name": "next", )" + goal + "}]}");
    LoadObjects(R"({"name": "old", )" + goal + "}");
    GetWorld().LoadScene("Next");
    // No frame runs between the load and these searches, so the new scene's object must be found
    // at once, though the old one has the same tag and component.
    EXPECT_EQ(GetWorld().FindWithTag("Goal")->Name(), "next");
    EXPECT_EQ(GetWorld().FindComponent<Probe>()->Owner().Name(), "next");
}

TEST_F(WorldTest, TransformsFollowTheirParents) {
    LoadObjects(R"({"name": "a", "position": [1, 0, 0], "rotation": [0, 90, 0], "scale": 2,
                    "children": [{"name": "b", "position": [0, 0, 1]}]})");
    const auto b = Find("a/b");
    const auto version = b->GetTransform().Version();
    // The child's offset (0, 0, 1) is doubled by the scale, turned onto the x axis by the rotation
    // and added to (1, 0, 0), which gives (3, 0, 0).
    EXPECT_LT(glm::distance(b->GetTransform().Position(), Vector3(3, 0, 0)), 1e-5);

    Find("a")->GetTransform().SetPosition({1, 5, 0});
    EXPECT_NE(b->GetTransform().Version(), version);
    // Putting a under its own child would close a loop, so it is refused.
    EXPECT_THROW(Find("a")->SetParent(b), InvalidOperationError);
    // With true the object keeps its place in the world, so its local position becomes (3, 5, 0),
    // the one it had under its parent.
    b->SetParent(nullptr, true);
    EXPECT_LT(glm::distance(b->GetTransform().LocalPosition(), Vector3(3, 5, 0)), 1e-5);
}

TEST_F(WorldTest, ATapWithinOneFrameIsSeenPressedAndThenReleased) {
    GetInput().Push({InputEvent::Kind::PointerDown, {1, 2}});
    GetInput().Push({InputEvent::Kind::PointerUp, {1, 2}});
    Step();
    // The release was pushed in the same frame but is held back until the next, so that code which
    // looks once a frame cannot miss the tap.
    EXPECT_TRUE(GetInput().WasPointerPressed() && GetInput().IsPointerDown());
    Step();
    EXPECT_TRUE(GetInput().WasPointerReleased() && !GetInput().IsPointerDown());
}

} // namespace
} // namespace Testing
