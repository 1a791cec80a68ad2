#include "foundation/Foundation.h"
#include "game/RegisterTypes.h"
#include "game/rules/GameManager.h"
#include "game/rules/GameState.h"
#include "game/runner/Course.h"
#include "game/runner/Pet.h"
#include "game/world/ScoreCounter.h"
#include "platform/physics/Physics.h"
#include "support/EngineTest.h"

namespace Testing {

using namespace Vaultrix::Scripts;
using Constants::JumpType;
using GameStates::GameState;

/// The packaged scene, played by a player who has finished the tutorial.
class RunTest : public EngineTest {
protected:
    RunTest() {
        Vaultrix::RegisterGameTypes(GetTypes());
        UsePackagedAssets();
        WriteAsset("Configs/ModuleManifest.json", R"({
            "class": "ModuleManifest", "timer": "CoroutineTimer", "net": "NetworkManager",
            "serializator": "JsonSerializator",
            "local": {"implementationType": "LocalizationManager",
                      "configLink": "Configs/LocalizationConfig"}})");
        SaveLoad::Instance().JumpCounter.Set(1);
    }

    /// Reports to the services that this manifest leaves out are errors.
    ~RunTest() override { EXPECT_THAT(TakeErrors(), Each(StartsWith("Cannot get module"))); }

    void Start() {
        CorvexFramework::InitializeFoundation();
        GetWorld().LoadScene("Main");
        ASSERT_TRUE(StepUntil([] { return Game().IsInited(); }, 60));
        for (const auto& state : Game().Owner().GetComponents<GameState>()) {
            state->OnGameStateEvent.Add(&listener, [this](Sender, const auto& event) {
                if (event.Type == EventType::GameState)
                    grades.push_back(event.template As<GameStates::JumGameStateEvent>().JumpType);
            });
        }
    }

    static GameManager& Game() { return *GameManager::Instance(); }
    static ThirdPersonCharacter& Runner() { return *Game().Character(); }
    static Rigidbody& Body() { return *Runner().Body(); }

    void Reach(GameStateType state) {
        ASSERT_TRUE(StepUntil([&] { return Game().CurrentState() == state; })) << EnumName(state);
    }

    void Tap() {
        GameState::OnInput(true);
        Step(3);
        GameState::OnInput(false);
    }

    /// Holds the finger down through the turn, so that he jumps from where he is put.
    void TakeOffAt(float beforeLine) {
        Tap();
        Body().SetPosition({0, Body().Position().y, -beforeLine});
        GameState::OnInput(true);
        Reach(GameStateType::Jump);
        Step(3);
    }

    void Land() {
        ASSERT_TRUE(StepUntil([] { return Runner().IsGrounded(); }));
    }

    void FinishAndClaim() {
        Reach(GameStateType::Idle);
        Game().OnGetRewardClicked(1);
        Step(3);
    }

    Object listener;
    std::vector<JumpType> grades;
};

TEST_F(RunTest, TakeOffIsGradedByDistanceToTheLine) {
    Start();
    const std::pair<float, JumpType> cases[] = {{0.7f, JumpType::Perfect},
                                                {0.71f, JumpType::Great},
                                                {2.01f, JumpType::Ok},
                                                {-0.1f, JumpType::Ok}};
    for (const auto& [before, grade] : cases) {
        TakeOffAt(before);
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
        grades.clear();
        Tap();
        EXPECT_THAT(grades, ElementsAre(grade)) << seconds << " s on the ground";
        FinishAndClaim();
    }
}

TEST_F(RunTest, APressIsDroppedOnTheWayUpButKeptJustBeforeTouchdown) {
    Start();
    TakeOffAt(5);
    GameState::OnInput(true);
    Land();
    Step(6);
    EXPECT_THAT(grades, SizeIs(1));

    Tap();
    ASSERT_TRUE(StepUntil([] { return Runner().IsAlmostGrounded(); }));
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
    for (int press = 0; press < 2; ++press) {
        Land();
        Step(2);
        Tap();
    }
    const float left = fuel, speed = Body().Velocity().z;
    StepSeconds(1);
    EXPECT_EQ(fuel, left);
    EXPECT_EQ(Body().Velocity().z, speed);

    GameState::OnInput(true);
    StepSeconds(1);
    EXPECT_NEAR(fuel, left - 1 / std::sqrt(Game().GetBoostForce() / 5), 0.02);
    EXPECT_GT(Body().Velocity().z, speed + 10);
}

TEST_F(RunTest, FlightAboveTheCapIsDampedBothWays) {
    Start();
    const std::array<float, 3> cases[] = {{60, 10, -40.99f}, {60, -10, 40.99f}, {40, 10, 0}};
    for (const auto& [height, climb, damping] : cases) {
        Body().SetPosition({0, height, 0});
        Body().SetVelocity({0, climb, 0});
        ASSERT_TRUE(StepUntil([before = climb] { return Body().Velocity().y != before; }));
        EXPECT_NEAR((Body().Velocity().y - climb) / Clock::FixedDeltaTime,
                    damping - Physics::Gravity, 0.01);
    }
}

TEST_F(RunTest, PassingTheBestIsAnnouncedOnceAndNeverInTheFirstRun) {
    Start();
    int announced = 0;
    ScoreCounter::Instance().Subscribe({&listener, [&](Sender, const auto&) { ++announced; }});
    TakeOffAt(15);
    FinishAndClaim();
    EXPECT_EQ(announced, 0);
    TakeOffAt(1);
    FinishAndClaim();
    EXPECT_EQ(announced, 1);
}

TEST_F(RunTest, ARamThatMissesStillEndsTheRun) {
    Start();
    Find("Pet/Model/Horns")->SetActive(false);
    Tap();
    Reach(GameStateType::Idle);
    EXPECT_LT(ScoreCounter::Instance().Distance(), 30);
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
    crate->GetTransform().SetPosition({0, 0, slideStart + 2.5f});
    Reach(GameStateType::Idle);

    EXPECT_GT(Course::ZOf(*crate), slideStart + 5);
    EXPECT_NEAR(Body().Position().z - slideStart, 7, 1);
    EXPECT_NEAR(Find("Chest")->GetTransform().Position().y, 0, 0.05);
    EXPECT_TRUE(Runner().IsGrounded());
}

TEST_F(RunTest, ASecondGameManagerGivesWay) {
    Start();
    const GameManager* first = &Game();
    const auto second = GetResources().Load<SceneObject>("Templates/Game/GameManager")->Clone();
    Step(2);
    EXPECT_FALSE(second);
    EXPECT_EQ(&Game(), first);
    Tap();
    EXPECT_EQ(Game().CurrentState(), GameStateType::Run);
}

} // namespace Testing
