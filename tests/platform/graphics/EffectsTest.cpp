/*
 * Draws particles, trails and blob shadows and checks them by counts and by the colour at chosen
 * points of the picture. Objects are built from JSON 5 m ahead of the camera, where 1 m covers 10
 * units of the picture and x = 0 falls on 50. Time passes only through Step and StepSeconds, so
 * the counts can be worked out exactly.
 */
#include "PictureTest.h"
#include "platform/graphics/effects/ParticleSystem.h"
#include "platform/graphics/effects/TrailRenderer.h"

namespace Testing {
namespace {

class EffectsTest : public PictureTest {
protected:
    /// A `T` with those fields, 5 m ahead of the camera.
    template <class T>
    Ref<T> Add(std::string_view fields) {
        // Doubled braces are how fmt writes a single one. The new object is then taken as the last
        // child of the root.
        LoadObjects(fmt::format(R"({{"position": [0, 0, 5], "components": {{"{}": {{{}}}}}}})",
                                TypeOf<T>().Name(), fields));
        return GetWorld().Root().Children().back()->GetComponent<T>();
    }

    // Steps after every position, so that the component sees each one as a separate frame.
    void MoveThrough(const Component& component, std::initializer_list<float> xs) {
        for (const float x : xs) {
            component.GetTransform().SetPosition({x, 0, 5});
            Step();
        }
    }
};

TEST_F(EffectsTest, ParticlesComeAtTheirRateForTheDurationAndThenDieOut) {
    const auto system = Add<ParticleSystem>(
        R"("duration": 1, "rate": 10.5, "bursts": [5, {"time": 0.5, "count": 3}], "lifetime": [2, 2])");
    // A copy of the shared random source. If particles drew from the original, the next numbers
    // would differ at the end.
    RandomSource untouched = GetRandom();
    EXPECT_TRUE(system->IsStopped());
    system->Play();
    StepSeconds(1.5);
    // A rate of 10.5 for 1 second gives 10 whole particles, and the bursts add 5 and 3. The last
    // are born by 1 second and live for 2, so at 3.1 seconds none are left.
    EXPECT_EQ(system->ParticleCount(), 18);
    EXPECT_FALSE(system->IsEmitting());
    EXPECT_FALSE(system->IsStopped());
    StepSeconds(1.6);
    EXPECT_TRUE(system->IsStopped());
    EXPECT_EQ(GetRandom().Next(), untouched.Next());
}

TEST_F(EffectsTest, ALoopIgnoresPlayAndRepeatsItsBurstUpToTheLimit) {
    const auto system = Add<ParticleSystem>(
        R"("duration": 0.25, "loop": true, "bursts": [2], "lifetime": [9, 9], "maxParticles": 9)");
    for (int frame = 0; frame < 40; ++frame) {
        system->Play();
        Step();
    }
    // 40 frames are 0.67 seconds, so the burst of 2 came at 0, 0.25 and 0.5. If Play started the
    // system afresh, the count would differ. The limit of 9 is odd, so the fifth burst is cut to
    // one particle.
    EXPECT_EQ(system->ParticleCount(), 6);
    StepSeconds(2);
    EXPECT_EQ(system->ParticleCount(), 9);
}

TEST_F(EffectsTest, ParticlesStayInTheirSpace) {
    const std::string still =
        R"("playOnEnable": true, "bursts": [1], "speed": [0, 0], "size": [1, 1], )";
    const auto world = Add<ParticleSystem>(still + R"("colors": ["#FF0000"])");
    const auto local = Add<ParticleSystem>(
        still + R"("colorOverLife": "#00FF00", "localSpace": true, "blend": "Additive")");
    // The first particle is born at x = 0 and stays there when its system moves off; the local one
    // follows its system to x = 3, which is 80.
    MoveThrough(*world, {0, -3});
    MoveThrough(*local, {3});
    Draw();
    EXPECT_TRUE(Shows(50, 50, Red));
    EXPECT_TRUE(Shows(80, 50, Green));

    world->Shift({3, 0, 1});
    local->Shift({3, 0, 1});
    Draw();
    // Shift moves the world particle to x = 3, z = 6, where it covers about 71 to 79. The local
    // one keeps its place at 75 to 85. Both cover 77, and green added to red gives yellow.
    EXPECT_TRUE(Shows(77, 50, {1, 1, 0}));
}

TEST_F(EffectsTest, ATrailLeavesAGapWhileNotEmittingAndFades) {
    const auto trail = Add<TrailRenderer>(R"("width": 1, "color": "#FF0000")");
    MoveThrough(*trail, {-4, -3, -2});
    trail->SetEmitting(false);
    // The step at x = 0 is made while not emitting, so no strip may join -2 to 2.
    MoveThrough(*trail, {0});
    trail->SetEmitting(true);
    MoveThrough(*trail, {2, 3, 4});
    Draw();
    EXPECT_TRUE(Shows(20, 50, Red));
    EXPECT_TRUE(Shows(50, 50, Black));
    EXPECT_TRUE(Shows(80, 50, Red));

    // The points already laid move up by 3 m, from row 50 to row 20.
    trail->Shift({0, 3, 0});
    Draw();
    EXPECT_TRUE(Shows(20, 20, Red));
    StepSeconds(1);
    Draw();
    EXPECT_EQ(Service<Graphics>().Statistics().triangles, 0);
}

TEST_F(EffectsTest, AShadowLiesBelowItsObjectAndFadesWithHeight) {
    camera->SetBackground(White);
    LoadObjects(R"({"name": "Ball", "position": [0, -3, 5], "components": {"BlobShadow":
        {"groundHeight": -3, "radius": 2, "color": "#000000", "fadeHeight": 10}}})");
    Draw();
    EXPECT_TRUE(Shows(50, 80, Black));
    EXPECT_TRUE(Shows(75, 80, White));
    // The ball is now 5 m above the ground with a fadeHeight of 10, so the shadow has half its
    // strength: black over white gives 0.5. It stays on the ground at row 80.
    Find("Ball")->GetTransform().SetPosition({0, 2, 5});
    Draw();
    EXPECT_TRUE(Shows(50, 80, {0.5f, 0.5f, 0.5f}));
}

} // namespace
} // namespace Testing
