#pragma once

#include "platform/animation/Animator.h"
#include "platform/base/RandomSource.h"

/// Draws the next idle animation whenever its state is left: "CurrCinematicAnim" becomes a number
/// from 0 to 99.
class CinematicBeh final : public Platform::StateBehaviour {
public:
    static void Describe(Platform::TypeBuilder<CinematicBeh>& type);

    void OnStateExit(Platform::Animator& animator, const Platform::AnimatorStateInfo&,
                     int layer) override;

private:
    int m_RequiredLayerIdx = 1;
};

/// At intervals, sets "Animation" on its object's animator to a random number. Its numbers are its
/// own, so that an idle never changes the game's chance.
class RandomAnimation final : public Platform::Component {
public:
    static void Describe(Platform::TypeBuilder<RandomAnimation>& type);

    /// The interval in use, in seconds.
    float AnimationTime() const { return interval; }
    /// Draws a new interval.
    void NextAnimationTime();
    /// From 0 to two less than the count of animations.
    void PlayRandom();

private:
    void FirstFrame() override;
    void EachStep() override;

    float _animationTime = 2, _animationTimeDispersion = 1;
    int _animationCount = 4;

    Platform::Ref<Platform::Animator> _animator;
    float interval = 0, _internalTimer = 0;
    Platform::RandomSource random{0};
};
