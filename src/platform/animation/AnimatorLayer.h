#pragma once

#include "platform/animation/AnimatorController.h"
#include "platform/animation/ClipMixer.h"
#include "platform/animation/StateBehaviour.h"

namespace Platform {

/// One layer of a controller, as one animator runs it.
class AnimatorLayer {
public:
    AnimatorLayer(Animator& animator, ClipMixer& mixer, AnimatorController::Layer design,
                  int index);

    /// These two take effect in the next Advance. Play is false when there is no such state.
    void Rewind();
    bool Play(const AnimatorId& state, float normalizedTime);

    /// Moves time on, and picks the transition that is due, if any.
    const AnimatorController::Transition* Advance(float seconds, std::span<const double> values);
    /// Takes that transition, and runs the behaviours.
    void FinishFrame();
    void Mix();

    AnimatorStateInfo CurrentState();
    bool IsInTransition() const { return playing.size() > 1; }

private:
    using Transition = AnimatorController::Transition;
    using Hook = void (StateBehaviour::*)(Animator&, const AnimatorStateInfo&, int);

    struct State {
        AnimatorId id;
        /// Its clips are looked up when it is first played.
        std::optional<int> motion;
        std::vector<std::unique_ptr<StateBehaviour>> behaviours;
    };

    struct Playback {
        std::size_t state = 0;
        /// Normalised time.
        double progress = 0;
        /// Seconds that it takes to fade in, and how far it has.
        float fade = 0, weight = 1;
    };

    int MotionOf(std::size_t state);
    void MoveOn(float seconds);
    const Transition* FindDue(double earlierProgress, std::span<const double> values) const;
    void Enter(const Playback& next);
    void Notify(Hook hook);

    Animator& animator;
    ClipMixer& mixer;
    AnimatorController::Layer design;
    int index;

    std::vector<State> states;
    /// The current state is last; those before it are fading out. Empty until the first frame.
    std::vector<Playback> playing;
    std::optional<Playback> requested;
    const Transition* due = nullptr;
    bool rewinds = false, justEntered = false;
    std::vector<ClipMixer::Sample> samples;
};

} // namespace Platform
