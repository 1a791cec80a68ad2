/*
 * Plays pooled particle effects, rising pop texts and an animator that is moved by hand, and
 * checks their state in the scene. The tests write small JSON assets, load objects that refer to
 * them and step the clock. Pop texts are taken from the view factory and returned to it, which
 * shows whether its pool hands them out properly.
 */
#include "kernel/services/ISoundManager.h"
#include "ui/PiecesTest.h"
#include "ui/effects/Effect.h"
#include "ui/effects/ManualAnimator.h"
#include "ui/effects/PopText.h"

namespace Testing {
namespace {

using EffectsTest = PiecesTest;

TEST_F(EffectsTest, AnEffectGrowsItsPoolOnlyWhenEveryCopyIsPlaying) {
    Start();
    WriteAsset("Puff.json",
               R"({"components": {"ParticleSystem": {"duration": 0.5, "bursts": [3]}}})");
    LoadObjects(R"({"name": "Puffs", "components": {"Effect": {"fx": "Puff", "capacity": 2}}})");
    const Ref<Effect> effect = Find("Puffs")->GetComponent<Effect>();
    // Counts active copies only: at rest the two pooled children exist, yet this list is empty.
    const auto playing = [&] { return effect->Owner().GetComponentsInChildren<ParticleSystem>(); };
    EXPECT_THAT(effect->Owner().Children(), SizeIs(2));

    // The third `Play` finds both copies busy and adds one. The second round needs three again and
    // finds them, so the number of children stays at 3.
    for (int round = 0; round < 2; ++round) {
        EXPECT_THAT(playing(), IsEmpty());
        for (int i = 0; i < 3; ++i)
            effect->Play({4, 5, 6});
        Step(5);
        ASSERT_THAT(playing(), SizeIs(3));
        EXPECT_EQ(playing()[0]->ParticleCount(), 3);
        EXPECT_EQ(playing()[0]->GetTransform().Position(), Vector3(4, 5, 6));
        StepSeconds(0.5);
    }
    EXPECT_THAT(effect->Owner().Children(), SizeIs(3));
    effect->Play({});
    // The owner goes while a copy is still playing, and stepping on must not touch what was
    // destroyed.
    effect->Owner().Destroy();
    StepSeconds(1);
}

TEST_F(EffectsTest, APopTextRisesAndThenWaitsToBeReturned) {
    WriteAsset("Views/Pop.json", R"({"template": "Templates/Ui/PopText"})");
    Start({Named<IViewFactory>("ViewFactory"), Named<ISoundManager>("SoundManager")});
    ASSERT_TRUE(StepUntil(&App::Initialized));
    const Ref<PopText> text = Get<IViewFactory>()->CreateView<PopText>();
    text->Show("+10", {1, 2, 3}, NoRotation);
    EXPECT_EQ(text->GetTransform().LocalScale().x, 0);
    StepSeconds(0.5);
    // After 0.5 seconds the text has made 0.75 of its rise of 1.5, so it stands at 2 + 1.125 =
    // 3.125; it ends at 2 + 1.5 = 3.5.
    EXPECT_NEAR(text->GetTransform().Position().y, 2 + 1.5 * 0.75, 0.03);
    StepSeconds(0.6);
    EXPECT_EQ(text->GetTransform().Position(), Vector3(1, 3.5f, 3));

    // Moved by hand after the rise: if the animation still ran, the next step would put the text
    // elsewhere.
    text->GetTransform().SetPosition(Vector3(0));
    Step();
    EXPECT_EQ(text->GetTransform().Position(), Vector3(0));
    Get<IViewFactory>()->ReturnEverythingToPool();
    EXPECT_FALSE(text->Owner().IsActive());
    EXPECT_EQ(Get<IViewFactory>()->CreateView<PopText>(), text);
}

TEST_F(EffectsTest, APopTextReturnedAgainWhileIdleIsHandedOutOnce) {
    WriteAsset("Views/Pop.json", R"({"template": "Templates/Ui/PopText"})");
    Start({Named<IViewFactory>("ViewFactory"), Named<ISoundManager>("SoundManager")});
    ASSERT_TRUE(StepUntil(&App::Initialized));
    const Ref<IViewFactory> views = Get<IViewFactory>();
    const Ref<PopText> late = views->CreateView<PopText>();
    views->ReturnEverythingToPool();
    late->ReturnToPool();
    // Had the second return put the same text into the pool twice, these two calls would give one
    // object.
    EXPECT_NE(views->CreateView<PopText>(), views->CreateView<PopText>());
}

TEST_F(EffectsTest, AManualAnimatorShowsTheMomentAskedFor) {
    WriteAsset(
        "Grow.json",
        R"({"class": "AnimationClip", "tracks": [{"property": "scale", "keys": [[0, 0], [1, 1000]]}]})");
    WriteAsset("States.json", R"({"class": "AnimatorController",
        "layers": [{"states": [{"name": "Grow", "animation": "Grow", "loop": true}]}]})");
    // Speed 0 keeps the animator from moving on by itself, so the scale depends on the time passed
    // to `Evaluate` alone.
    LoadObjects(R"({"name": "Bar", "components": {"Animator": {"controller": "States", "speed": 0},
                                                  "ManualAnimator": {"stateNames": ["Grow"]}}})");
    const Ref<ManualAnimator> animator = Find("Bar")->GetComponent<ManualAnimator>();
    // The state is `auto` because it is given by name or by index. The step lets the animator
    // apply the pose before the scale is read.
    const auto scaleAt = [&](float time, auto state) {
        animator->Evaluate(time, state);
        Step();
        return animator->GetTransform().LocalScale().x;
    };
    // The scale is 1000 times the moment shown, so time 1 is held at 0.999 by name and at 0.99 by
    // index, where a looping clip would start over at 0. Negative time is held at 0.
    EXPECT_NEAR(scaleAt(1, "Grow"), 999, 0.1);
    EXPECT_NEAR(scaleAt(1, 0), 990, 0.1);
    EXPECT_NEAR(scaleAt(-0.2f, 0), 0, 0.1);
    EXPECT_THROW(animator->Evaluate(0, 1), ArgumentOutOfRangeError);
}

} // namespace

} // namespace Testing
