/*
 * Picks idle animations at random by writing integers to animator parameters. CinematicBeh draws
 * when a state on its layer ends; RandomAnimation draws on a timer, from a generator seeded out of
 * the shared IdleSeeds.
 */
#include "game/runner/IdleAnimations.h"

using namespace Platform;

namespace {

/// Seeds the idles, so that they repeat from run to run.
struct IdleSeeds {
    RandomSource source{2};
};

} // namespace

void CinematicBeh::Describe(TypeBuilder<CinematicBeh>& type) {
    type.Base<StateBehaviour>().Field("m_RequiredLayerIdx", &CinematicBeh::m_RequiredLayerIdx);
}

void CinematicBeh::OnStateExit(Animator& animator, const AnimatorStateInfo&, int layer) {
    if (layer == m_RequiredLayerIdx)
        animator.SetInteger("CurrCinematicAnim", GetRandom().Range(0, 100));
}

void RandomAnimation::Describe(TypeBuilder<RandomAnimation>& type) {
    type.Base<Component>()
        .Field("_animationTime", &RandomAnimation::_animationTime)
        .Field("_animationTimeDispersion", &RandomAnimation::_animationTimeDispersion)
        .Field("_animationCount", &RandomAnimation::_animationCount)
        .Method("NextAnimationTime", &RandomAnimation::NextAnimationTime)
        .Method("PlayRandom", &RandomAnimation::PlayRandom);
}

void RandomAnimation::FirstFrame() {
    // Must come before the first interval is drawn. Objects take successive seeds, so each has a
    // sequence of its own, which repeats if they start in the same order.
    random = RandomSource(Service<IdleSeeds>().source.Next());
    _animator = GetComponent<Animator>();
    NextAnimationTime();
}

void RandomAnimation::EachStep() {
    // The same interval is used again after a draw, until NextAnimationTime is called.
    if (interval > _internalTimer) {
        _internalTimer += Clock::FixedDeltaTime;
    } else {
        PlayRandom();
        _internalTimer = 0;
    }
}

void RandomAnimation::NextAnimationTime() {
    // With the defaults, 2 seconds give or take 1.
    interval = _animationTime + random.Range(-_animationTimeDispersion, _animationTimeDispersion);
}

void RandomAnimation::PlayRandom() {
    if (_animator)
        _animator->SetInteger("Animation", random.Range(0, _animationCount - 1));
}
