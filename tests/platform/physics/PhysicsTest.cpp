/*
 * Runs small scenes through the fixed physics steps and compares the outcome with textbook
 * formulas or with exact positions. LayGround, AddRunner and AddCrate build a scene, the tests
 * push the body or set its velocity, and Step, StepSeconds or StepPhysics let time pass. A Probe
 * on the runner records what its triggers meet and can run code in each physics step. AddRunner
 * has to come before `body` and `probe` are used, since it is what fills them in.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/Collider2D.h"
#include "platform/physics/RegisterTypes.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

/// Writes down its trigger contacts, and runs `eachStep`.
class Probe final : public Component, public ITriggerListener {
public:
    static void Describe(TypeBuilder<Probe>& type) { type.Base<Component>(); }

    std::vector<std::string> calls;
    bool touching = false;
    std::function<void()> eachStep = [] {};

private:
    void EachStep() override { eachStep(); }
    void WhenTriggerEntered(BoxCollider& other) override {
        calls.push_back("enter " + other.Owner().Name());
        touching = true;
    }
    // An exit clears the flag even if another collider is still touched. As exits are reported
    // before entries and stays, the flag is right again by the end of the step.
    void WhenTriggerStays(BoxCollider&) override { touching = true; }
    void WhenTriggerExited(BoxCollider& other) override {
        calls.push_back("exit " + other.Owner().Name());
        touching = false;
    }
};

class PhysicsTest : public EngineTest {
protected:
    PhysicsTest() {
        RegisterPhysicsTypes(GetTypes());
        GetTypes().Add<Probe>();
    }

    /// Chunks of 200 m from `start` on, named by their number, with their tops at height 0.
    void LayGround(int chunks, float start = -100, float friction = 0.6f) {
        for (int i = 0; i < chunks; ++i) {
            LoadObjects(fmt::format(
                R"({{"name": "{}", "position": [0, 0, {}], "components": {{"BoxCollider": {{
                    "center": [0, -0.25, 0], "size": [200, 0.5, 200],
                    "friction": {}, "frictionCombine": "Minimum"}}}}}})",
                i, start + 100 + 200 * i, friction));
        }
    }

    /// An upright box with its origin at its feet, and a trigger around those.
    void AddRunner(Vector3 position, Axes frozenRotation = Axes::XYZ) {
        LoadObjects(R"({"name": "Runner", "components": {
            "Rigidbody": {}, "Probe": {},
            "BoxCollider": {"center": [0, 0.9, 0], "size": [0.8, 1.8, 0.6]},
            "BoxCollider:feet": {"isTrigger": true, "size": [0.5, 0.1, 0.5]}}})");
        body = Find("Runner")->GetComponent<Rigidbody>();
        probe = body->GetComponent<Probe>();
        body->SetPosition(position);
        // x is frozen in place, so the runner stays in the plane of y and z. Axes::YZ leaves the
        // rotation about x free, which lets it tumble.
        body->Freeze(Axes::X, frozenRotation);
    }

    Ref<Rigidbody> AddCrate(Vector3 position) {
        const Ref<Rigidbody> crate = Spawn<Rigidbody>();
        crate->isDebris = true;
        crate->Owner().AddComponent<BoxCollider>();
        crate->SetPosition(position);
        return crate;
    }

    void StepPhysics(int steps) {
        // A physics step takes 0.02 s and a frame 1/60 s, so a frame holds one step or none.
        // Counting by the fixed clock instead of by frames makes the loop stop right after the
        // last step asked for.
        const double end = GetClock().FixedTime() + steps * 0.02;
        while (!HasReached(GetClock().FixedTime(), end))
            Step();
    }

    Ref<Rigidbody> body;
    Ref<Probe> probe;
};

TEST_F(PhysicsTest, AJumpLandsWhereBallisticsSays) {
    LayGround(3);
    AddRunner({0, 0, 0});
    Step(10);
    body->AddForce(AngleAxis(-30, Axis::Right) * Axis::Forward * 60.f, ForceMode::Impulse);
    Step(10);
    ASSERT_FALSE(probe->touching);
    ASSERT_TRUE(StepUntil([&] { return probe->touching; }));
    // The impulse of 60 on a mass of 1 gives 60 m/s at 30 degrees, and the range is 60 * 60 *
    // sin(60) / 9.81 = 317.8 m. The margin is one percent.
    EXPECT_NEAR(body->Position().z, 317.8, 3.178);
}

TEST_F(PhysicsTest, SeamsNeitherSnagNorUngroundABody) {
    LayGround(8, 4000, 0);
    AddRunner({0, 0, 0});
    const struct {
        float start, speed;
    } cases[] = {{4009.7f, 500}, {4003.3f, 500}, {4190, 20}, {4199.68f, 0.05f}};
    // Seams lie every 200 m from 4200 on. At 500 m/s the body moves 10 m a step: from 4009.7 its
    // front edge, 0.3 m ahead, stops right on a seam after 19 steps, while from 4003.3 it jumps
    // across. At 0.05 m/s the edge creeps over the seam by a millimetre a step.
    for (const auto& [start, speed] : cases) {
        body->SetPosition({0, 0, start});
        body->SetVelocity({0, 0, speed});
        for (int step = 0; step < 125; ++step) {
            StepPhysics(1);
            ASSERT_TRUE(probe->touching) << speed;
            ASSERT_EQ(body->Velocity().y, 0) << speed;
            ASSERT_NEAR(body->Position().y, 0, 1e-3) << speed;
        }
        EXPECT_NEAR(body->Velocity().z, speed, 1e-3);
    }
}

TEST_F(PhysicsTest, ATumblingBodyNeverFallsThroughOrCatchesOnASeam) {
    LayGround(4, 4600, 0);
    AddRunner({0, 0, 0}, Axes::YZ);
    for (const float forward : {0.f, 30.f, 500.f}) {
        for (int attempt = 0; attempt < 12; ++attempt) {
            // It comes down within a few metres of the seam at 4,800 m.
            body->SetPosition({0, 10, 4798 + attempt * 0.37f - forward / 10});
            body->SetRotation(AngleAxis(attempt * 31.f, Axis::Right));
            body->SetVelocity({0, -100, forward});
            body->SetAngularVelocity({100, 0, 0});
            for (int step = 0; step < 30; ++step) {
                // At 100 m/s the body falls 2 m a step, four times the thickness of the ground, so
                // testing for overlap at the end of a step would miss the landing.
                StepPhysics(1);
                const Vector3 middle = body->Position() + body->Rotation() * Vector3(0, 0.9f, 0);
                // Lying flat, the box has its middle 0.3 m up, so this allows it to sink in by a
                // centimetre.
                ASSERT_GT(middle.y, 0.29f) << forward << " m/s, attempt " << attempt;
                ASSERT_NEAR(body->Velocity().z, forward, 0.01) << "attempt " << attempt;
            }
        }
    }
}

TEST_F(PhysicsTest, ATumblingBodyComesToRestOnRoughGround) {
    LayGround(12);
    AddRunner({0, 0, 0}, Axes::YZ);
    for (const float forward : {5.f, 25.f, 90.f}) {
        body->SetPosition({0, 5, 0});
        body->SetVelocity({0, -30, forward});
        body->SetAngularVelocity({-100, 0, 0});
        // These are 24 s. Even without slowing down, 90 m/s leads to z = 2160, and the ground ends
        // at 2300.
        for (int step = 0; step < 1200; ++step) {
            StepPhysics(1);
            ASSERT_LT(body->Position().y, 8) << forward << " m/s: it was thrown up";
        }
        EXPECT_LT(glm::length(body->Velocity()), 0.01) << forward;
        EXPECT_EQ(body->Velocity().y, 0) << forward;
    }
}

TEST_F(PhysicsTest, FrictionStopsASlideAndBouncinessReturnsAFall) {
    LayGround(1);
    AddRunner({0, 0, 0});
    body->SetVelocity({0, 0, 20});
    StepSeconds(4);
    // Braking at 0.6 * 9.81 m/s², the body stops after about 3.4 s and 34 m, within the 4 s and on
    // the chunk.
    EXPECT_NEAR(body->Position().z, 20 * 20 / (2 * 0.6 * 9.81), 0.5);
    EXPECT_LT(glm::length(body->Velocity()), 1e-3);

    body->GetComponent<BoxCollider>()->bounciness = 1; // The ground has 0; they average.
    body->SetPosition({0, 5, 0});
    body->SetVelocity({0, -100, 0});
    StepPhysics(5);
    // The average bounciness is 0.5, which turns a fall at 100 m/s into a rise at 50.
    EXPECT_NEAR(body->Velocity().y, 50, 1);
}

TEST_F(PhysicsTest, ForcesLastOneStepAndImpulsesCountAtOnce) {
    AddRunner({0, 0, 0}, Axes::YZ);
    body->useGravity = false;
    body->mass = 2;
    const struct {
        ForceMode mode;
        float atOnce, later;
    } cases[] = {{ForceMode::Force, 0, 1},
                 {ForceMode::Acceleration, 0, 2},
                 {ForceMode::Impulse, 50, 50},
                 {ForceMode::VelocityChange, 100, 100}};
    // With a mass of 2, a force of 100 adds 100 / 2 * 0.02 = 1 m/s and an acceleration of 100 adds
    // 2. Three steps run, so a force that stayed on would give three times as much.
    for (const auto& [mode, atOnce, later] : cases) {
        body->SetVelocity(Vector3(0));
        body->AddForce({100, 0, 100}, mode);
        EXPECT_FLOAT_EQ(body->Velocity().z, atOnce);
        StepPhysics(3);
        EXPECT_FLOAT_EQ(body->Velocity().z, later);
        EXPECT_EQ(body->Position().x, 0) << "x is frozen";
    }

    body->AddTorque({30, 30, 30});
    StepPhysics(1);
    EXPECT_NEAR(body->AngularVelocity().x, 1, 0.01); // Its inertia about x is 0.6.
    body->AddTorque({-100, 100, 0}, ForceMode::VelocityChange);
    // The spin about x would be 1 - 100 but stops at the limit of 7; y is frozen.
    EXPECT_NEAR(glm::distance(body->AngularVelocity(), Vector3(-7, 0, 0)), 0, 1e-4);

    body->drag = 1;
    StepPhysics(50);
    EXPECT_NEAR(body->Velocity().z, 100 * std::exp(-1.f), 0.5);
}

TEST_F(PhysicsTest, TheTransformGlidesEvenlyThroughAnOriginShift) {
    AddRunner({0, 0, 4950});
    body->useGravity = false;
    body->SetVelocity({0, 0, 300});
    probe->eachStep = [&] { EXPECT_EQ(body->GetTransform().Position(), body->Position()); };
    Step(3);
    for (int frame = 0; frame < 20; ++frame) {
        if (body->Position().z > 5000)
            body->Shift({0, 0, -5000});
        // Read after the shift, so the jump of 5000 m is no part of the glide. At 300 m/s the body
        // moves 6 m a step, and the transform has to show 5 m a frame in between.
        const float before = body->GetTransform().Position().z;
        Step();
        EXPECT_NEAR(body->GetTransform().Position().z - before, 5, 0.01);
    }
    EXPECT_LT(body->Position().z, 100);

    body->GetTransform().SetPosition({0, 7, -3000});
    EXPECT_EQ(body->Position(), Vector3(0, 7, -3000));
    Step();
    EXPECT_NEAR(body->GetTransform().Position().z, -3000, 6) << "a jump leaves no smear";
}

TEST_F(PhysicsTest, AKinematicBodyGlidesBetweenItsMoves) {
    AddRunner({0, 0, 0});
    body->isKinematic = true;
    probe->eachStep = [&] { body->MovePosition(body->Position() + Vector3(0, 0, 6)); };
    Step(3);
    for (int frame = 0; frame < 12; ++frame) {
        const Vector3 before = body->GetTransform().Position();
        Step();
        EXPECT_NEAR(glm::distance(body->GetTransform().Position(), before), 5, 0.01);
    }
    EXPECT_EQ(body->Position().y, 0);
}

TEST_F(PhysicsTest, SwitchedOffBodiesStandStillAndThenGoOn) {
    AddRunner({0, 10, 0});
    body->SetVelocity({0, 0, 30});
    Step(5);
    Service<Physics>().SetSimulating(false);
    const Vector3 position = body->Position(), velocity = body->Velocity();
    int steps = 0;
    probe->eachStep = [&] { ++steps; };
    StepPhysics(10);
    // Scripts keep getting their steps while the simulation is off.
    EXPECT_EQ(steps, 10);
    EXPECT_EQ(body->GetTransform().Position(), position);
    EXPECT_EQ(body->Velocity(), velocity);

    Service<Physics>().SetSimulating(true);
    StepPhysics(1);
    EXPECT_NEAR(body->Position().z, position.z + 0.6, 1e-4);
}

TEST_F(PhysicsTest, TriggersReportExitsFirstAndMissNothingAtSpeed) {
    LayGround(2, -100, 0);
    AddRunner({0, 0, 75});
    LoadObjects(R"({"name": "Gate", "position": [0, 1, 121], "components": {
        "BoxCollider": {"isTrigger": true, "size": [4, 1, 0.1]}}})");
    body->SetVelocity({0, 0, 500});
    StepPhysics(8);
    // The body moves 10 m a step: from 95 to 105 it changes chunks, and from 115 to 125 it leaps
    // over the gate at 121. The gate is reported all the same, which takes a test along the whole
    // path.
    EXPECT_THAT(probe->calls,
                ElementsAre("enter 0", "exit 0", "enter 1", "enter Gate", "exit Gate"));
}

TEST_F(PhysicsTest, CollidersFollowTheirFieldsAndTheirTransforms) {
    LayGround(1);
    AddRunner({0, 0, 0});
    LoadObjects(R"({"name": "Pet", "position": [0, 1, -9], "scale": 2, "components": {
        "Probe": {}, "Rigidbody": {"useGravity": false}}, "children": [{"name": "Horns",
        "components": {"BoxCollider": {"isTrigger": true, "size": [0.2, 0.2, 0.2]}}}]})");
    const Ref<Probe> pet = Find("Pet")->GetComponent<Probe>();
    StepPhysics(2);
    // Pet is scaled by 2, so 4.5 becomes 9 m and brings the horns from z = -9 to the runner at 0.
    // Moving them by -1 then takes them 2 m back, clear of it.
    Find("Pet/Horns")->GetComponent<BoxCollider>()->center.z = 4.5f;
    StepPhysics(1);
    EXPECT_THAT(pet->calls, ElementsAre("enter Runner"));
    Find("Pet/Horns")->GetTransform().SetLocalPosition({0, 0, -1});
    StepPhysics(1);
    EXPECT_THAT(pet->calls, ElementsAre("enter Runner", "exit Runner"));

    Find("0")->GetTransform().SetPosition({0, -3, 0});
    // No step has run since the ground moved, so the sweep has to take the new place from the
    // transform.
    const std::optional<SweepHit> hit = body->SweepTest(-Axis::Up, 5);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 3, 0.01);
    EXPECT_EQ(hit->normal, Axis::Up);
    EXPECT_FALSE(body->SweepTest(-Axis::Up, 2.9f));
    StepSeconds(2);
    EXPECT_NEAR(body->Position().y, -3, 1e-3);

    Find("0")->Destroy();
    StepSeconds(1);
    // One second of free fall is 4.9 m, from -3 to about -7.9.
    EXPECT_LT(body->Position().y, -7);
}

TEST_F(PhysicsTest, DebrisIsKnockedAwayAtNoCostAndTheSameEveryTime) {
    const auto fly = [&](int crates) {
        RestartEngine();
        LayGround(3);
        AddRunner({0, 0.2f, 0});
        std::vector<Ref<Rigidbody>> stack;
        for (int i = 0; i < crates; ++i)
            stack.push_back(AddCrate({0.1f, 0.5f + i, 8}));
        body->SetVelocity({0, 1, 40});
        StepSeconds(20);

        std::vector<Vector3> places{body->Position()};
        for (const Ref<Rigidbody>& crate : stack) {
            EXPECT_EQ(crate->Velocity(), Vector3(0)) << "asleep again";
            places.push_back(crate->Position());
        }
        return places;
    };
    const std::vector<Vector3> places = fly(4);
    // The comparison is exact: crates must not take the least speed from the runner. Comparing two
    // flights with four crates below shows that equal scenes also end equally.
    EXPECT_EQ(places[0], fly(0)[0]);
    EXPECT_GT(places[1].z, 30);
    EXPECT_NEAR(places[1].y, 0.5, 0.02);
    EXPECT_LT(places[4].y, 2) << "the top of the stack has come down";
    EXPECT_EQ(places, fly(4));
}

TEST_F(PhysicsTest, APointFindsThe2DCollidersThatHoldIt) {
    LoadObjects(R"(
        {"name": "Bar", "rotation": [0, 0, 90], "components": {"BoxCollider2D": {"size": [6, 1]}}},
        {"name": "Disc", "position": [0, 0, 9], "scale": 2,
         "components": {"CircleCollider2D": {"offset": [0, 1]}}})");
    const auto namesAt = [](Vector2 point, std::size_t room = 8) {
        std::vector<Ref<Collider2D>> buffer(room);
        std::vector<std::string> names;
        for (const Ref<Collider2D>& collider : Collider2D::OverlapPoint(point, buffer))
            names.push_back(collider->Owner().Name());
        return names;
    };
    // Turned by 90 degrees, the bar is 1 wide and 6 high. The disc's offset is doubled by its
    // scale, so its middle is at (0, 2), and its z does not matter. The point (0.9, 2.9) lies in
    // the square around the disc but about 1.27 from its middle, outside the circle.
    EXPECT_THAT(namesAt({0, 2.5f}), ElementsAre("Bar", "Disc"));
    EXPECT_THAT(namesAt({0, 2.5f}, 1), ElementsAre("Bar"));
    EXPECT_THAT(namesAt({0.9f, 2}), ElementsAre("Disc"));
    EXPECT_THAT(namesAt({0.9f, 2.9f}), IsEmpty());
    Find("Bar")->SetActive(false);
    EXPECT_THAT(namesAt({0, 0}), IsEmpty());
}

} // namespace
} // namespace Testing
