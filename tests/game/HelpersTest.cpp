/*
 * Tests small helpers of the game that share little but the engine: force curves, time stamps,
 * camera views, events, the state machine and singletons. Most tests spawn an object or change the
 * screen or clock, then read the outcome. Where an object is destroyed, a frame is stepped before
 * the result is checked.
 */
#include "game/RegisterTypes.h"
#include "game/common/GameEvent.h"
#include "game/common/Utils.h"
#include "game/rules/GameState.h"
#include "game/rules/PlayerController.h"
#include "game/runner/Booster.h"
#include "game/world/Aspect.h"
#include "platform/graphics/Camera.h"
#include "support/EngineTest.h"

namespace Testing {

using namespace Vaultrix::Scripts;

class GameHelpersTest : public EngineTest {
protected:
    GameHelpersTest() { Vaultrix::RegisterGameTypes(GetTypes()); }
};

TEST_F(GameHelpersTest, BoostersFadeAlongTheirCurves) {
    Booster_Sqr curved(20);
    // The argument is the time that passes. The force returned is that from before the step: the
    // full 20 comes back, although the status is already down to a half.
    EXPECT_FLOAT_EQ(curved.GetForce(1), 20);
    EXPECT_FLOAT_EQ(curved.GetStatus(), 0.5f);
    EXPECT_FLOAT_EQ(curved.GetForce(1.5f), 7.5f);
    EXPECT_EQ(curved.GetForce(1), 0);
    EXPECT_EQ(curved.GetStatus(), 0);

    Booster_Linier straight(50);
    straight.GetForce(0.25f);
    // A step of no time reads the force without ageing the booster: a quarter of a second has
    // halved 50 to 25.
    EXPECT_FLOAT_EQ(straight.GetForce(0), 25);
    // A booster without force has to report 0; a NaN from dividing by its strength would fail this
    // comparison.
    EXPECT_EQ(Booster_Sqr(0).GetStatus(), 0);
}

TEST_F(GameHelpersTest, MinuteStampsMoveInStepsOfTwoOrThree) {
    std::vector<int> steps;
    // Stamps move every 128 seconds, about 2.13 minutes. The 1200 seconds hold nine such steps,
    // 1152 seconds or 19.2 minutes, more than nine steps of 2 add up to, so a 3 must occur.
    // Sleeping one second at a time keeps two steps from merging.
    for (int second = 0; second < 1200; ++second) {
        const int before = utils::GetDateTimeTimestamp_min();
        GetClock().Sleep(1);
        if (const int step = utils::GetDateTimeTimestamp_min() - before)
            steps.push_back(step);
    }
    EXPECT_THAT(steps, AllOf(Contains(2), Contains(3), Each(testing::AnyOf(2, 3))));
}

TEST_F(GameHelpersTest, LongScreensGetAWiderView) {
    // Width, height and expected angle. The ratio of the long side to the short one counts,
    // whichever way the screen is held: 500 by 1000 and 1000 by 500 both give 76.
    const std::array<int, 3> cases[] = {
        {540, 960, 70}, {500, 1000, 76}, {1000, 500, 76}, {400, 1000, 81}, {700, 700, 70}};
    for (const auto& [width, height, degrees] : cases) {
        GetScreen().width = width;
        GetScreen().height = height;
        const auto camera = Spawn<Camera>();
        camera->Owner().AddComponent<AspectHelper>();
        EXPECT_EQ(camera->FieldOfView(), degrees) << width << "x" << height;
    }
}

TEST_F(GameHelpersTest, LetterboxComesAndGoesWithTheScreensShape) {
    GetScreen().width = 1200;
    GetScreen().height = 400;
    Spawn<Camera>()->Owner().AddComponent<AspectUtilityEnhanced>();
    // The picture is kept at 3:2, so a height of 400 allows a width of 600, and the remaining 600
    // are split into bars of 300 on each side.
    EXPECT_EQ(AspectUtilityEnhanced::screenRect(), (Rect{{300, 0}, {900, 400}}));
    EXPECT_TRUE(Find("BackgroundCam"));

    // 1200 by 800 is exactly 3:2, so the bars and the camera behind them are no longer needed.
    GetScreen().height = 800;
    AspectUtilityEnhanced::SetCamera();
    Step();
    EXPECT_EQ(AspectUtilityEnhanced::screenWidth(), 1200);
    EXPECT_FALSE(Find("BackgroundCam"));
}

TEST_F(GameHelpersTest, AGameEventReachesItsEnabledListenersLatestFirst) {
    // The asset has to exist before the objects load, because their listeners refer to it by name.
    WriteAsset("Bell.json", R"({"class": "GameEvent"})");
    LoadObjects(R"({"name": "A", "components": {"GameEventListener": {"Event": "Bell"}}},
                   {"name": "B", "components": {"GameEventListener": {"Event": "Bell"}}})");
    std::string heard;
    for (const char* name : {"A", "B"}) {
        const auto listener = Find(name)->GetComponent<Experemental::GameEventListener>();
        listener->response.Add(listener, [&heard, name] { heard += name; });
    }
    const auto bell = GetResources().Load<Experemental::GameEvent>("Bell");
    // The first call adds "BA", latest listener first. With B inactive the second adds just "A".
    bell->Raise();
    Find("B")->SetActive(false);
    bell->Raise();
    EXPECT_EQ(heard, "BAA");
}

namespace {

/// Answers what it is told to, and notes its entries and exits.
struct NotingState final : GameStates::GameState {
    static void Describe(TypeBuilder<NotingState>& type) { type.Base<GameState>(); }

    GameStateType GetStateType() const override { return GameStateType::Idle; }
    void OnEnter() override { notes += "+"; }
    void OnExit() override { notes += "-"; }
    // A request counts for one update; after that the state asks for Idle again.
    GameStateType OnUpdate() override { return std::exchange(next, GameStateType::Idle); }

    GameStateType next = GameStateType::Idle;
    std::string notes;
};

} // namespace

TEST_F(GameHelpersTest, TheStateMachineFallsBackToIdleAndStopsWithItsState) {
    const auto idle = Spawn<NotingState>();
    // Idle is the sole state registered, so its object also stands in for Run.
    GameFSM machine({GameStateType::Idle, idle}, {{GameStateType::Idle, idle}});
    EXPECT_FALSE(machine.SetState(GameStateType::Run));

    idle->next = GameStateType::Run;
    machine.OnUpdate();
    EXPECT_EQ(machine.CurrentStateType(), GameStateType::Run);
    machine.OnUpdate();
    machine.OnUpdate();
    // Entered at the start, then left and entered again twice: on going to Run and on coming back
    // to Idle. The third update changes nothing.
    EXPECT_EQ(idle->notes, "+-+-+");

    // The destroyed state still holds a request for Run, which the machine must not follow.
    idle->next = GameStateType::Run;
    idle->Owner().Destroy();
    Step();
    machine.OnUpdate();
    EXPECT_EQ(machine.CurrentStateType(), GameStateType::Idle);
}

TEST_F(GameHelpersTest, ASingletonIsMadeOnDemandAndNotRevived) {
    const auto controller = PlayerController::Instance();
    EXPECT_EQ(controller->Owner().Name(), "Vaultrix.Scripts.PlayerController (Singleton)");
    EXPECT_EQ(PlayerController::Instance(), controller);
    controller->Owner().Destroy();
    Step();
    // After its destruction the singleton stays empty and logs a warning, rather than making a new
    // object.
    EXPECT_FALSE(PlayerController::Instance());
    EXPECT_THAT(TakeLog(Log::Level::Warning), ElementsAre(HasSubstr("already destroyed")));
}

} // namespace Testing
