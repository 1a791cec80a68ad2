/*
 * Plays the packaged main scene step by step and checks whole runs: take-off, grades, fuel, the
 * pet, the camera, the shift of the origin and the reward. A test writes the saved values it needs
 * and then calls Start, which brings up the services, loads the scene and waits for the game. From
 * there the helpers put the runner where a case wants him, press the finger through the game
 * states and step until a state is reached. Grades arrive by event in a shared list. Claiming the
 * reward sets the scene back, so one test can play several runs.
 */
#include "foundation/Foundation.h"
#include "game/RegisterTypes.h"
#include "game/audio/AudioManager.h"
#include "game/rules/GameManager.h"
#include "game/rules/GameState.h"
#include "game/runner/CameraController.h"
#include "game/runner/Course.h"
#include "game/runner/IdleAnimations.h"
#include "game/runner/Pet.h"
#include "game/world/ScoreCounter.h"
#include "platform/animation/Animator.h"
#include "platform/graphics/effects/TrailRenderer.h"
#include "platform/physics/Physics.h"
#include "support/EngineTest.h"

#include <set>

namespace Testing {

using namespace Vaultrix::Scripts;
using Constants::JumpType;
using GameStates::GameState;

/// The packaged scene. Unless a test says otherwise, its player has finished the tutorial.
class RunTest : public EngineTest {
protected:
    RunTest() {
        Vaultrix::RegisterGameTypes(GetTypes());
        UsePackagedAssets();
        // Names only a timer, the network, a serializer and the localization. The errors that the
        // destructor accepts come from requests for other modules.
        WriteAsset("Configs/ModuleManifest.json", R"({
            "class": "ModuleManifest", "timer": "CoroutineTimer", "net": "NetworkManager",
            "serializator": "JsonSerializator",
            "local": {"implementationType": "LocalizationManager",
                      "configLink": "Configs/LocalizationConfig"}})");
        // A count of 0 brings up the tutorial, as the tutorial test does by setting it back before
        // Start.
        SaveLoad::Instance().JumpCounter.Set(1);
    }

    /// Reports to the services that this manifest leaves out are errors.
    ~RunTest() override { EXPECT_THAT(TakeErrors(), Each(StartsWith("Cannot get module"))); }

    void Start() {
        // The services come up before the scene, whose objects may ask for them as they load.
        CorvexFramework::InitializeFoundation();
        GetWorld().LoadScene("Main");
        ASSERT_TRUE(StepUntil([] { return Game().IsInited(); }, 60));
        // Grades are raised by the state components, one for each state, so the listener is added
        // to them all. Only events of type GameState carry a grade, and the cast has to wait for
        // that check.
        for (const auto& state : Game().Owner().GetComponents<GameState>()) {
            state->OnGameStateEvent.Add(&listener, [this](Sender, const auto& event) {
                if (event.Type == EventType::GameState)
                    grades.push_back(event.template As<GameStates::JumGameStateEvent>().JumpType);
            });
        }
    }

    // These three go through the instance at each call, so lambdas without captures can use them.
    // They need a game that Start has loaded.
    static GameManager& Game() { return *GameManager::Instance(); }
    static ThirdPersonCharacter& Runner() { return *Game().Character(); }
    static Rigidbody& Body() { return *Runner().Body(); }

    void Reach(GameStateType state) {
        // The state's name is added to the message because a failure points at this line and not
        // at the test that asked.
        ASSERT_TRUE(StepUntil([&] { return Game().CurrentState() == state; })) << EnumName(state);
    }

    void Tap() {
        GameState::OnInput(true);
        Step(3);
        GameState::OnInput(false);
    }

    /// Holds the finger down through the turn, so that he jumps from where he is put.
    void TakeOffAt(float beforeLine) {
        // This tap starts the run. The line lies at z = 0, so 0.7 puts him at z = -0.7, still
        // before it, and -0.1 puts him 0.1 m beyond it. His height is kept.
        Tap();
        Body().SetPosition({0, Body().Position().y, -beforeLine});
        // The helper never lifts this finger. A later Tap does, or the test itself.
        GameState::OnInput(true);
        Reach(GameStateType::Jump);
        Step(3);
    }

    void Land() {
        ASSERT_TRUE(StepUntil([] { return Runner().IsGrounded(); }));
    }

    void FinishAndClaim() {
        // Idle is reached with the reward still unclaimed. The claim is what brings back the start
        // line and the camera's resting place, and the steps after it give that time to happen.
        Reach(GameStateType::Idle);
        Game().OnGetRewardClicked(1);
        Step(3);
    }

    /// Puts him just past the point at which the origin shifts, and lets it.
    void CrossTheShift() {
        // After the step the world has moved back under him, so his z has to be near 0 again
        // although he was put far out.
        Body().SetPosition({0, Body().Position().y, Constants::SHIFT_POSITION_DIST + 0.5f});
        Step();
        ASSERT_LT(Body().Position().z, 2);
    }

    /// How many sources are playing that clip.
    static auto Playing(const std::string& clip) {
        const auto sources =
            AudioManager::Instance()->Owner().GetComponentsInChildren<AudioSource>();
        return std::ranges::count_if(sources, [&](const auto& source) {
            // Whether it plays is asked first, so the clip is looked at only in sources that are
            // playing one.
            return source->IsPlaying() && source->clip->Name() == clip;
        });
    }

    // Stands as the receiver for handlers that are plain lambdas.
    Object listener;
    std::vector<JumpType> grades;
};

TEST_F(RunTest, TakeOffIsGradedByDistanceToTheLine) {
    Start();
    // The values sit at the edges: 0.7 m is still Perfect, 0.71 is already Great and 2.01 is past
    // Great. Being 0.1 m beyond the line is closer than any of them, yet it earns only Ok.
    const std::pair<float, JumpType> cases[] = {{0.7f, JumpType::Perfect},
                                                {0.71f, JumpType::Great},
                                                {2.01f, JumpType::Ok},
                                                {-0.1f, JumpType::Ok}};
    for (const auto& [before, grade] : cases) {
        TakeOffAt(before);
        // The exchange empties the list for the next case and also shows that a take-off gives one
        // grade, not several.
        EXPECT_THAT(std::exchange(grades, {}), ElementsAre(grade))
            << before << " m before the line";
        FinishAndClaim();
    }
}

TEST_F(RunTest, LaterJumpsAreGradedByTimeOnTheGround) {
    Start();
    const std::pair<double, JumpType> cases[] = {
        {0.1, JumpType::Perfect}, {0.3, JumpType::Great}, {0.6, JumpType::Ok}};
    for (const auto& [seconds, grade] : cases) {
        TakeOffAt(1);
        Land();
        StepSeconds(seconds);
        // Drops the grade of the take-off itself, so that only the jump from the ground is left to
        // compare.
        grades.clear();
        Tap();
        EXPECT_THAT(grades, ElementsAre(grade)) << seconds << " s on the ground";
        FinishAndClaim();
    }
}

TEST_F(RunTest, APressIsDroppedOnTheWayUpButKeptJustBeforeTouchdown) {
    Start();
    TakeOffAt(5);
    // Pressed while he is still rising. Six steps after the landing the take-off's grade is still
    // the only one, so the press hasn't waited for the ground.
    GameState::OnInput(true);
    Land();
    Step(6);
    EXPECT_THAT(grades, SizeIs(1));

    Tap();
    ASSERT_TRUE(StepUntil([] { return Runner().IsAlmostGrounded(); }));
    // This press comes before contact and is used at touchdown. No time passes on the ground,
    // which makes the grade Perfect.
    GameState::OnInput(true);
    Reach(GameStateType::Boost);
    EXPECT_EQ(grades.back(), JumpType::Perfect);
}

TEST_F(RunTest, FuelBurnsOnlyWhileTheFingerIsDown) {
    SaveLoad::Instance().BoostLevel.Set(30);
    Start();
    float fuel = 0;
    Runner().Subscribe({&listener, [&](Sender, const auto& event) {
                            fuel = event.template As<InventoryEvent>().Value;
                        }});
    TakeOffAt(1);
    // With the take-off these make three jumps, and the third is the one that leads into Boost, as
    // in the test above.
    for (int press = 0; press < 2; ++press) {
        Land();
        Step(2);
        Tap();
    }
    // Tap has lifted the finger, so a whole second of flight may change neither value.
    const float left = fuel, speed = Body().Velocity().z;
    StepSeconds(1);
    EXPECT_EQ(fuel, left);
    EXPECT_EQ(Body().Velocity().z, speed);

    GameState::OnInput(true);
    StepSeconds(1);
    // A second of burning costs 1 / sqrt(force / 5). A force of 20, for example, would cost 0.5,
    // so a stronger boost empties the tank more slowly.
    EXPECT_NEAR(fuel, left - 1 / std::sqrt(Game().GetBoostForce() / 5), 0.02);
    EXPECT_GT(Body().Velocity().z, speed + 10);
}

TEST_F(RunTest, FlightAboveTheCapIsDampedBothWays) {
    Start();
    // The damping works against the motion: at a height of 60 it pulls a climb down and holds a
    // fall up by the same amount, while gravity keeps its direction. At 40 he is below the cap and
    // gravity acts alone.
    const std::array<float, 3> cases[] = {{60, 10, -40.99f}, {60, -10, 40.99f}, {40, 10, 0}};
    for (const auto& [height, climb, damping] : cases) {
        Body().SetPosition({0, height, 0});
        Body().SetVelocity({0, climb, 0});
        // A frame needn't contain a physics step, so this waits for the first change of speed.
        // Divided by the length of one fixed step, that change is the acceleration.
        ASSERT_TRUE(StepUntil([before = climb] { return Body().Velocity().y != before; }));
        EXPECT_NEAR((Body().Velocity().y - climb) / Clock::FixedDeltaTime,
                    damping - Physics::Gravity, 0.01);
    }
}

TEST_F(RunTest, PassingTheBestIsAnnouncedOnceAndNeverInTheFirstRun) {
    Start();
    int announced = 0;
    ScoreCounter::Instance().Subscribe({&listener, [&](Sender, const auto&) { ++announced; }});
    // Jumping 15 m too early gives a poor first run, so its best is easy for the second run to
    // pass.
    TakeOffAt(15);
    FinishAndClaim();
    EXPECT_EQ(announced, 0);
    TakeOffAt(1);
    FinishAndClaim();
    EXPECT_EQ(announced, 1);
}

TEST_F(RunTest, ARamThatMissesStillEndsTheRun) {
    Start();
    // Without its horns the pet can't hit him. The run has to reach its end all the same, and he
    // must not have been thrown far.
    Find("Pet/Model/Horns")->SetActive(false);
    Tap();
    Reach(GameStateType::Idle);
    EXPECT_LT(ScoreCounter::Instance().Distance(), 30);
}

TEST_F(RunTest, ThePetIsHeardOnceWhileItRunsAndNotAfterwards) {
    Start();
    for (const bool hits : {true, false}) {
        SCOPED_TRACE(hits ? "a ram that hits" : "a ram that misses");
        const auto pet = Find("Pet")->GetComponent<Pet>();
        Find("Pet/Model/Horns")->SetActive(hits);
        Tap();
        ASSERT_TRUE(StepUntil([&] { return pet->CurrentState() == States::Run; }));
        EXPECT_EQ(Playing("PetRunLoop"), 1);
        ASSERT_TRUE(StepUntil([&] { return !pet->Owner().IsActive(); }));
        EXPECT_EQ(Playing("PetRunLoop"), 0);

        Reach(GameStateType::AfterPetImpact);
        // After a miss the loop is playing again at this point, so here it is the claim that has
        // to silence it.
        EXPECT_EQ(Playing("PetRunLoop"), hits ? 0 : 1);
        FinishAndClaim();
        EXPECT_EQ(Playing("PetRunLoop"), 0);
    }

    Tap();
    ASSERT_TRUE(StepUntil([] { return Playing("PetRunLoop") > 0; }));
    // The loop is already playing when this ram begins. It must not start a second source.
    Find("Pet")->GetComponent<Pet>()->Ram();
    EXPECT_EQ(Playing("PetRunLoop"), 1) << "a ram that comes during the chase";
}

TEST_F(RunTest, ThePetAtTheStartBreathesAndNowAndThenDoesSomethingElse) {
    Start();
    const auto animator = Find("Pet/Model")->GetComponent<Animator>();
    std::set<int> drawn;
    std::vector<std::string> states{"Idle"};
    // One minute at 60 frames a second, enough for several idles.
    for (int frame = 0; frame < 60 * 60; ++frame) {
        Step();
        drawn.insert(animator->GetInteger("Animation"));
        // A state is added only when it differs from the last one. The list starts with Idle, so
        // if the pet goes back to breathing after each idle, the even places are all Idle.
        if (std::string state = animator->CurrentState().id.Name(); state != states.back())
            states.push_back(std::move(state));
    }
    // The values are drawn at random, so the test asks for at least three different ones and not
    // for a particular order.
    EXPECT_THAT(drawn, AllOf(SizeIs(testing::Ge(3)), testing::IsSubsetOf({0, 1, 2, 3, 4})));
    // One at a time, and back to breathing after each.
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (i % 2 == 0)
            EXPECT_EQ(states[i], "Idle") << i;
        else
            EXPECT_THAT(states[i], testing::AnyOf("Graze", "Shake", "Hop", "Stamp")) << i;
    }
    EXPECT_GE(std::set(states.begin(), states.end()).size(), 3) << "breathing and two idles";
}

TEST_F(RunTest, EachValueOfAnimationSendsThePetIntoItsIdleAtTheEndOfALoop) {
    Start();
    // Left running, this component would overwrite the values that the test sets.
    Find("Pet/Model")->GetComponent<RandomAnimation>()->SetEnabled(false);
    const auto animator = Find("Pet/Model")->GetComponent<Animator>();
    const auto state = [&] { return animator->CurrentState().id.Name(); };
    const std::pair<int, std::string> cases[] = {
        {1, "Graze"}, {2, "Shake"}, {3, "Hop"}, {4, "Stamp"}, {0, "Idle"}};
    for (const auto& [value, idle] : cases) {
        // The value takes effect only when the breathing loop ends, hence a wait of one loop and a
        // frame. For the value 0 nothing ever changes and the wait runs out, which is right, so
        // its result is ignored.
        animator->SetInteger("Animation", value);
        // The breathing loop lasts 3 s.
        (void)StepUntil([&] { return state() != "Idle"; }, 3 * 60 + 1);
        EXPECT_EQ(state(), idle) << value;
        // Set back during the idle, so that the pet returns to breathing and isn't sent off again.
        animator->SetInteger("Animation", 0);
        EXPECT_TRUE(StepUntil([&] { return state() == "Idle"; }, 4 * 60)) << idle << " ends";
    }
}

TEST_F(RunTest, TheCameraLagsAtAJumpAndThenFollowsAgain) {
    Start();
    const auto camera = GetWorld().FindComponent<CameraController>();
    const auto behind = [&] { return Body().Position().z - Course::ZOf(camera->Owner()); };
    // Measured before the run, while he stands at the start: the marker's distance behind him is
    // what the camera should keep later on. The camera's own resting distance is a separate value.
    const float offset = Body().Position().z - Course::ZOf(*Find("Start/ChaseView"));
    const float atRest = behind();

    Tap();
    ASSERT_TRUE(StepUntil([] { return Body().Position().z > -1; }));
    ASSERT_EQ(camera->CurrentState(), CameraStates::Follow);
    const float following = behind();
    // He is less than a metre before the line, so this tap is the jump. The camera falls behind by
    // more than 0.1 m before it catches up.
    Tap();
    Step(10);
    EXPECT_EQ(camera->CurrentState(), CameraStates::Troll);
    EXPECT_GT(behind(), following + 0.1f);
    ASSERT_TRUE(StepUntil([&] { return camera->CurrentState() == CameraStates::Follow; }, 600));
    Reach(GameStateType::OnReward);
    EXPECT_NEAR(behind(), offset, 0.01);
    FinishAndClaim();
    EXPECT_NEAR(behind(), atRest, 0.01);
}

TEST_F(RunTest, AShiftOfTheOriginDoesNotBringTheStartBack) {
    Start();
    TakeOffAt(1);
    ASSERT_TRUE(Game().StartLine()->IsActive());
    CrossTheShift();
    EXPECT_FALSE(Game().StartLine()->IsActive());
    // The score counts on although his z is near 0 again, so the shifted distance has to be added
    // to it.
    EXPECT_NEAR(ScoreCounter::Instance().Distance(), 5000.5, 1);
    FinishAndClaim();
    EXPECT_TRUE(Game().StartLine()->IsActive());
}

TEST_F(RunTest, TrailsBreakOffAtAShiftAndComeBackEvenIfHiddenMeanwhile) {
    Start();
    Tap();
    Reach(GameStateType::Pet);
    const auto skidMark = Find("Runner/Slide")->GetComponentInChildren<TrailRenderer>();
    ASSERT_TRUE(skidMark->IsEmitting());

    // A trail that went on drawing through the shift would be stretched over the whole way back,
    // so it has to stop for that moment.
    CrossTheShift();
    EXPECT_FALSE(skidMark->IsEmitting());
    // Clearing falls into the short break. It must not keep the trail from coming back 0.15 s
    // later.
    Runner().ClearTrail();
    StepSeconds(0.15);
    EXPECT_TRUE(skidMark->IsEmitting());
}

TEST_F(RunTest, APressInTheFrameThatOpensTheRewardStartsNoRun) {
    Start();
    Tap();
    Reach(GameStateType::AfterPetImpact);
    // As on a slow device: one frame holds the steps of both the reward and the idle state.
    GetClock().SetTimeScale(10);
    ASSERT_TRUE(StepUntil([] {
        const bool hasEnded = Find("HUD/JumpRewardWnd")->IsActive();
        // The press is pushed after the window was found closed, so the last one pushed is handled
        // in the very frame that opens it.
        if (!hasEnded)
            GetInput().Push({.kind = InputEvent::Kind::PointerDown, .position = {20, 500}});
        return hasEnded;
    }));
    Step(2);
    EXPECT_EQ(Game().CurrentState(), GameStateType::Idle);
}

TEST_F(RunTest, TheShortestTapTakesOffInTheTutorial) {
    SaveLoad::Instance().JumpCounter.Set(0);
    Start();
    for (int taps = 0; taps < 3; ++taps)
        Tap();
    StepSeconds(3);
    // Lifted as soon as the first jump of the tutorial is reached, with no steps in between, which
    // is shorter than Tap.
    GameState::OnInput(true);
    Reach(GameStateType::Tutor_FirstJump);
    GameState::OnInput(false);
    Reach(GameStateType::Tutor_Jump);
    EXPECT_THAT(grades, ElementsAre(JumpType::Perfect));
}

TEST_F(RunTest, TheRunnerSmashesThroughObstaclesAndStopsShortOfAChest) {
    SaveLoad::Instance().JumpLevel.Set(25);
    Start();
    TakeOffAt(1);
    Land();
    Step(2);
    Tap();
    Reach(GameStateType::Chest);
    const float slideStart = Body().Position().z;
    const auto crate = GetResources().Load<SceneObject>("Templates/Game/Obstacles/Crate")->Clone();
    // The crate is put 2.5 m ahead, inside the slide of about 7 m. It has to end up pushed ahead
    // while the slide keeps its length.
    crate->GetTransform().SetPosition({0, 0, slideStart + 2.5f});
    Reach(GameStateType::Idle);

    EXPECT_GT(Course::ZOf(*crate), slideStart + 5);
    EXPECT_NEAR(Body().Position().z - slideStart, 7, 1);
    // The chest has to stay on the ground, neither lifted nor pressed into it.
    EXPECT_NEAR(Find("Chest")->GetTransform().Position().y, 0, 0.05);
    EXPECT_TRUE(Runner().IsGrounded());
}

TEST_F(RunTest, ASecondGameManagerGivesWay) {
    Start();
    const GameManager* first = &Game();
    const auto second = GetResources().Load<SceneObject>("Templates/Game/GameManager")->Clone();
    Step(2);
    // The reference turns empty once its object is destroyed, so the newcomer has removed itself
    // and the first manager is still the instance.
    EXPECT_FALSE(second);
    EXPECT_EQ(&Game(), first);
    Tap();
    EXPECT_EQ(Game().CurrentState(), GameStateType::Run);
}

} // namespace Testing
