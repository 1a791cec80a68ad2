/*
 * Drives state machines and clips frame by frame from JSON written by the tests, and checks
 * states, positions and notes left by behaviours. Start builds one object with a controller and a
 * child; tests then set parameters, step frames and read the result. Frames last a sixtieth of a
 * second, and a state that was just entered shows its starting time on its first frame, so 31
 * frames put it half a second in. Types and shared clips are registered in the fixture before a
 * controller refers to them.
 */
#include "platform/animation/Animator.h"

#include "platform/animation/Animation.h"
#include "platform/animation/RegisterTypes.h"
#include "platform/graphics/models/ModelRenderer.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

struct Lamp final : Component {
    static void Describe(TypeBuilder<Lamp>& type) {
        type.Base<Component>().Field("color", &Lamp::color).Field("size", &Lamp::size);
    }
    // Copies the size when called, so a test can tell that animating a field also runs this hook
    // and doesn't merely write the value.
    void OnAfterLoad() { loadedSize = size; }

    Color color;
    Vector2 size{1}, loadedSize{0};
};

using Diary = std::vector<std::string>;

// Writes each callback to a shared diary, so the order across states can be compared as one list.
// With quits set, it drops the controller from inside the animator's own update.
struct Diarist final : StateBehaviour {
    static void Describe(TypeBuilder<Diarist>& type) {
        type.Base<StateBehaviour>().Field("quits", &Diarist::quits);
    }
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override {
        Note("enter", state, layer);
        if (quits)
            animator.SetController(nullptr);
    }
    void OnStateUpdate(Animator&, const AnimatorStateInfo& state, int layer) override {
        Note("update", state, layer);
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& state, int layer) override {
        Note("exit", state, layer);
    }
    static void Note(const char* what, const AnimatorStateInfo& state, int layer) {
        Service<Diary>().push_back(fmt::format("{} {} {}", what, state.id.Name(), layer));
    }

    bool quits = false;
};

} // namespace

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        RegisterAnimationTypes(GetTypes());
        GetTypes().Add<Lamp, Diarist>();
        // Slide moves x from 0 to 10 in one second, so x is ten times the clip's time; Far holds x
        // at 100. Simple numbers keep blends easy to compute.
        WriteClip("Slide", R"({"property": "position.x", "keys": [[0, 0], [1, 10]]})");
        WriteClip("Far", R"({"property": "position.x", "keys": [[0, 100]]})");
    }

    void WriteClip(const std::string& name, const std::string& tracks) {
        WriteAsset(name + ".json", R"({"class": "AnimationClip", "tracks": [)" + tracks + "]}");
    }

    /// `layers` are JSON objects separated by commas.
    void Start(const std::string& layers, const std::string& components = R"("Lamp": {})") {
        WriteAsset(
            "Controller.json", R"({"class": "AnimatorController", "parameters": {"On": "Bool",
            "Speed": "Float", "Count": {"type": "Integer", "value": 7}, "Go": "Trigger"},
            "layers": [)" + layers +
                                   "]}");
        LoadObjects(R"({"name": "Actor", "children": [{"name": "Child"}],
            "components": {"Animator": {"controller": "Controller"}, )" +
                    components + "}}");
        animator = Find("Actor")->GetComponent<Animator>();
    }

    std::string State(int layer = 0) { return animator->CurrentState(layer).id.Name(); }
    static float X() { return Find("Actor")->GetTransform().LocalPosition().x; }

    Ref<Animator> animator;
};

TEST_F(AnimatorTest, TakesTheFirstTransitionWhoseConditionsAllHold) {
    Start(R"({"states": [{"name": "Idle", "transitions": [
        {"to": "Run", "when": "On && Speed > 0.1"}, {"to": "Wave", "when": "!On && Count <= 3"},
        {"to": "Sit", "when": "Speed == 0.1"}]}, "Run", "Wave", "Sit"]})");
    EXPECT_EQ(animator->GetInteger("Count"), 7);
    // Each case starts over from Idle. With speed 0.1 and count 3, both Wave and Sit hold when On
    // is false, and Wave wins because it is listed first. The third case needs comparisons at
    // float precision: 0.1f widened to double is slightly above 0.1 and would choose Run.
    const struct {
        bool on;
        float speed;
        int count;
        const char* state;
    } cases[] = {{true, 0, 0, "Idle"},
                 {true, 0.2f, 0, "Run"},
                 {true, 0.1f, 0, "Sit"},
                 {false, 0.1f, 3, "Wave"},
                 {false, 5, 4, "Idle"}};
    for (const auto& [on, speed, count, state] : cases) {
        animator->Play("Idle");
        animator->SetBool("On", on);
        animator->SetFloat("Speed", speed);
        animator->SetInteger("Count", count);
        Step(2);
        EXPECT_EQ(State(), state) << on << ' ' << speed << ' ' << count;
    }
}

TEST_F(AnimatorTest, TriggerWaitsForItsTransitionAndReachesEveryLayer) {
    const std::string layer = R"({"states": [
        {"name": "A", "loop": true, "transitions": [{"to": "B", "when": "Go", "exitTime": 0.5}]},
        "B"]})";
    Start(layer + "," + layer);
    // The looping state passes its exit time at 0.5 s, before the trigger is set at 0.7 s. At 1.4
    // s the trigger still waits, and at 1.6 s the exit time of the second round has passed.
    StepSeconds(0.7);
    animator->SetTrigger("Go");
    StepSeconds(0.7);
    EXPECT_EQ(State(), "A") << "the exit time comes round again at 1.5 s";
    StepSeconds(0.2);
    // Both layers must move: the first one's transition may not use up the trigger before the
    // second has seen it. Afterwards it reads false.
    EXPECT_EQ(State(0) + State(1), "BB");
    EXPECT_FALSE(animator->GetBool("Go"));
}

TEST_F(AnimatorTest, OnlyATriggerRestartsAStateFromAnyState) {
    Start(R"({"anyState": [{"to": "B", "when": "On"}, {"to": "B", "when": "Go"}],
              "states": ["A", "B"]})");
    animator->SetBool("On", true);
    // One frame enters B and thirty more reach 0.5. On stays true throughout, so a condition that
    // merely holds must not enter B again, or the time would stay near 0.
    Step(31);
    EXPECT_NEAR(animator->CurrentState().normalizedTime, 0.5, 0.01);
    animator->SetTrigger("Go");
    Step();
    EXPECT_EQ(animator->CurrentState().normalizedTime, 0);
}

TEST_F(AnimatorTest, CrossFadesWithoutAJumpWhenInterruptedAndEndsAtRest) {
    Start(R"({"states": [{"name": "Rest", "transitions": [{"to": "Far", "when": "On", "fade": 1}]},
        {"name": "Far", "animation": "Far",
         "transitions": [{"to": "Rest", "when": "!On", "fade": 1}]}]})");
    Find("Actor")->GetTransform().SetLocalPosition({20, 3, 0});
    animator->SetBool("On", true);
    Step(31);
    // Rest has no animation and leaves the object at x = 20. Halfway through the fade to 100, x is
    // 20 + 0.5 * 80 = 60.
    EXPECT_NEAR(X(), 60, 0.1);
    animator->SetBool("On", false);
    Step(2);
    // The way back starts from the blended 60. A jump to Far's 100 or to the resting 20 would miss
    // the tolerance of 3.
    EXPECT_NEAR(X(), 60, 3);
    EXPECT_TRUE(animator->IsInTransition());
    StepSeconds(1.1);
    EXPECT_FALSE(animator->IsInTransition());
    // Compared exactly: the object returns to its own position, not to one the fade has rounded.
    EXPECT_EQ(Find("Actor")->GetTransform().LocalPosition(), Vector3(20, 3, 0));
}

TEST_F(AnimatorTest, UpperLayerLiesOverByItsWeightAndShowsThroughWhenEmpty) {
    Start(R"({"states": [{"name": "Slide", "animation": "Slide"}]},
             {"weight": 0.5, "states": ["Empty", {"name": "Far", "animation": "Far"}]})");
    StepSeconds(2);
    // Slide has ended after 2 s and holds its last key, and the upper layer's Empty state leaves
    // it untouched.
    EXPECT_FLOAT_EQ(X(), 10);
    animator->Play("Far", 1);
    Step();
    // Half weight lies between the layers: 10 + 0.5 * (100 - 10) = 55.
    EXPECT_FLOAT_EQ(X(), 55);
}

TEST_F(AnimatorTest, FollowsItsClockAndStartsAgainOnlyWithItsObject) {
    Start(R"({"states": ["Idle", {"name": "Slide", "animation": "Slide", "speed": 0.5}]})");
    // Starts by hash at 0.3 of the clip. With time scaled to 0, ten frames leave x at 3.
    animator->Play(AnimatorId("Slide").Hash(), 0, 0.3f);
    GetClock().SetTimeScale(0);
    Step(10);
    EXPECT_FLOAT_EQ(X(), 3);

    animator->SetUnscaledTime(true);
    // Frames spent disabled don't count, and enabling keeps the place. The 12 frames after it last
    // 0.2 s, which at speed 0.5 is 0.1 of the clip, so x goes from 3 to 4.
    animator->SetEnabled(false);
    Step(10);
    animator->SetEnabled(true);
    Step(12);
    EXPECT_NEAR(X(), 4, 0.01);

    // Unlike disabling the component, switching the object off and on returns to the first state,
    // and x to its resting 0.
    Find("Actor")->SetActive(false);
    Find("Actor")->SetActive(true);
    Step();
    EXPECT_EQ(State(), "Idle");
    EXPECT_EQ(X(), 0);
}

TEST_F(AnimatorTest, RunsBehavioursInOrderEvenWhenOneDropsTheController) {
    Start(R"({"states": ["Base"]}, {"states": [
        {"name": "A", "behaviours": ["Diarist"], "transitions": [{"to": "B", "when": "Go"}]},
        {"name": "B", "behaviours": [{"class": "Diarist", "quits": true}]}]})");
    Step(2);
    animator->SetTrigger("Go");
    Step(3);
    // The two frames before the trigger note one enter and one update of A. B drops the controller
    // as it is entered, so no update or exit of B may follow in the remaining frames.
    EXPECT_THAT(Service<Diary>(), ElementsAre("enter A 1", "update A 1", "exit A 1", "enter B 1"));
}

TEST_F(AnimatorTest, ClipsChangeChildrenAndFieldsAndOutliveTheirTargets) {
    WriteClip("All", R"({"path": "Child", "property": "active", "keys": [[0, true], [0.5, false]]},
        {"path": "Child", "property": "rotation", "keys": [[0, [0, 0, 0]], [1, [0, 360, 0]]]},
        {"property": "Lamp.size", "ease": "In", "keys": [[0, 0], [1, [16, 32]]]},
        {"property": "Lamp.color", "keys": [[0, "#000000"], [1, "#FF000000"]]})");
    Start(R"({"states": [{"name": "All", "animation": "All"}]})");
    // Starting at 0.25 gives a different check for each track. Ease In squares the time, so the
    // size is (16, 32) / 16 = (1, 2); the colour has gained a quarter of red and lost a quarter of
    // alpha.
    animator->Play("All", 0, 0.25f);
    Step();
    const Ref<Lamp> lamp = animator->GetComponent<Lamp>();
    const Ref<SceneObject> child = Find("Actor/Child");
    EXPECT_EQ(lamp->loadedSize, Vector2(1, 2));
    EXPECT_EQ(lamp->color, (Color{0.25f, 0, 0, 0.75f}));
    // A quarter of the full turn faces the object along x. Blending the two end rotations directly
    // would show no turn, as 0 and 360 degrees are the same orientation.
    EXPECT_NEAR(child->GetTransform().Forward().x, 1, 1e-4);
    // 0.25 + 14/60 is about 0.483, just before the key at 0.5 that switches the child off; two
    // more frames pass it.
    Step(14);
    EXPECT_TRUE(child->IsActive());
    Step(2);
    EXPECT_FALSE(child->IsActive());

    // The clip is still playing when two of its targets disappear, and the later frames must cope
    // without them.
    child->Destroy();
    lamp->DestroyComponent();
    Step(3);
}

TEST_F(AnimatorTest, NamesEachFaultOnceAndPlaysTheRest) {
    WriteClip("Bad", R"({"path": "Nobody", "property": "scale", "keys": [[0, 1]]},
        {"property": "Lamp.watts", "keys": [[0, 1]]}, {"property": "position", "keys": [[0, 5]]})");
    Start(R"({"states": [{"name": "Bad", "animation": "Bad", "behaviours": ["Lamp"],
                          "transitions": [{"to": "Bad", "when": "Sped > 1"}]}]})");
    // Repeats the wrong calls on three frames while the faulty clip and transition stay in use.
    // Six faults are expected, not eighteen.
    for (int frame = 0; frame < 3; ++frame) {
        animator->SetBool("Of", true);
        animator->Play("Gone", 4);
        Step();
    }
    EXPECT_THAT(TakeErrors(), UnorderedElementsAre(HasSubstr("Sped"), HasSubstr("Nobody"),
                                                   HasSubstr("watts"), HasSubstr("behaviour"),
                                                   HasSubstr("\"Of\""), HasSubstr("Gone")));
    // The one sound track still plays, and the single number 5 is accepted for a position.
    EXPECT_EQ(X(), 5);
}

TEST_F(AnimatorTest, PetsRamCarriesItsSocketForward) {
    UsePackagedAssets();
    // The states name no animation, so their own names have to find the model's. The length of 2.6
    // s below shows that Ram did.
    Start(R"({"states": [{"name": "Idle", "transitions": [{"to": "Ram", "when": "Go"}]}, "Ram"]})",
          R"("ModelRenderer": {"model": "Models/Pet"})");
    const Ref<ModelRenderer> pet = animator->GetComponent<ModelRenderer>();
    const int socket = pet->GetModel()->FindNode("RamSocket").value();
    Step();
    EXPECT_NEAR(pet->PoseInModel(socket).position.z, 0.9, 0.2);
    animator->SetTrigger("Go");
    // The first frame takes the transition and 120 more put Ram at 2 s, where the socket is far
    // ahead of its idle place.
    Step(121);
    EXPECT_NEAR(animator->CurrentState().length, 2.6, 0.01);
    EXPECT_NEAR(pet->PoseInModel(socket).position.z, 8.8, 0.3);
}

TEST_F(AnimatorTest, AnimationPlaysOnceAndStartsAgainAfterStop) {
    LoadObjects(R"({"name": "Actor", "components": {"Animation": {"clip": "Slide"}}})");
    const Ref<Animation> animation = Find("Actor")->GetComponent<Animation>();
    animation->Play();
    Step(30);
    // Playing again while it runs doesn't rewind: x stays at 5 after 30 frames. After Stop it
    // does, and x is 0 at once, without a frame in between.
    animation->Play();
    EXPECT_NEAR(X(), 5, 0.01);
    animation->Stop();
    animation->Play();
    EXPECT_EQ(X(), 0);
    StepSeconds(1.1);
    EXPECT_EQ(X(), 10);
    EXPECT_FALSE(animation->IsPlaying());
}

} // namespace Testing
