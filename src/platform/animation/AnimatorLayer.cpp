/*
 * Plays the states of one layer and fades between them. Advance moves time on, or carries out a
 * requested Play, and remembers the transition that is due; FinishFrame then enters its target or
 * sends the update hook, so it belongs after each Advance, once. `playing` holds the states being
 * shown, the oldest first and the current one last, and Mix hands them to the mixer in that order.
 * `states` runs parallel to `design.states`, so one index serves both.
 */
#include "platform/animation/AnimatorLayer.h"

#include "platform/animation/Animator.h"
#include "platform/base/reflection/Serialization.h"

namespace Platform {
namespace {

/// Bounds the work when fades keep interrupting one another.
constexpr std::size_t MostFadingStates = 4;

std::unique_ptr<StateBehaviour> CreateBehaviour(const Json& json) {
    const std::string& name = (json.IsObject() ? json["class"] : json).AsString();
    const Type* type = GetTypes().Find(name);
    if (!type || !type->Is<StateBehaviour>())
        throw NotFoundError(fmt::format("There is no state behaviour \"{}\"", name));
    // Object is a virtual base of StateBehaviour, and static_cast cannot go down from a virtual
    // base.
    std::unique_ptr<StateBehaviour> behaviour(
        dynamic_cast<StateBehaviour*>(type->CreateObject().release()));
    if (json.IsObject())
        FromJsonOverwrite(json, *behaviour);
    return behaviour;
}

bool PassesExit(double exitTime, double before, double now, bool loop) {
    if (!loop || exitTime > 1)
        return now >= exitTime;
    return std::floor(now - exitTime) > std::floor(before - exitTime);
}

} // namespace

AnimatorLayer::AnimatorLayer(Animator& animator, ClipMixer& mixer, AnimatorController::Layer layer,
                             int index)
    : animator(animator), mixer(mixer), design(std::move(layer)), index(index) {
    // State 0 must exist, as Advance starts in it and CurrentState falls back on it. A nameless
    // state plays no clip.
    if (design.states.empty())
        design.states.emplace_back();
    for (const AnimatorController::State& source : design.states) {
        State& state = states.emplace_back(State{source.name});
        // Guarded one by one, so a behaviour that cannot be made does not cost the state its
        // others.
        for (const Json& json : source.behaviours)
            Log::Guard([&] { state.behaviours.push_back(CreateBehaviour(json)); });
    }
}

// Drops an earlier Play, but one that comes after it still decides where the layer starts.
void AnimatorLayer::Rewind() {
    rewinds = true;
    requested.reset();
}

bool AnimatorLayer::Play(const AnimatorId& id, float normalizedTime) {
    const auto state = std::ranges::find(states, id, &State::id);
    if (state == states.end())
        return false;
    requested = Playback{static_cast<std::size_t>(state - states.begin()), normalizedTime};
    return true;
}

const AnimatorController::Transition* AnimatorLayer::Advance(float seconds,
                                                             std::span<const double> values) {
    justEntered = false;
    if (std::exchange(rewinds, false))
        playing.clear();

    // Cleared before Enter runs the hooks, so that a Play called from one of them is kept for the
    // next Advance.
    if (const std::optional<Playback> next = std::exchange(requested, std::nullopt)) {
        // Playing the current state again only moves its time and ends any fade; it is neither
        // left nor entered.
        if (!playing.empty() && playing.back().state == next->state)
            playing = {*next};
        else
            Enter(*next);
        // Time stands still in this frame and no transition is looked for, so the state shows at
        // the requested time.
        return due = nullptr;
    }
    if (playing.empty()) {
        Enter({});
        return due = FindDue(0, values);
    }
    const double earlierProgress = playing.back().progress;
    MoveOn(seconds);
    return due = FindDue(earlierProgress, values);
}

// States that are fading out go on playing as well. At speed 2, 0.1 seconds of a 4-second clip add
// 0.05 to the progress.
void AnimatorLayer::MoveOn(float seconds) {
    std::size_t firstSeen = 0;
    for (std::size_t i = 0; i < playing.size(); ++i) {
        Playback& each = playing[i];
        each.progress +=
            seconds * design.states[each.state].speed / mixer.Length(MotionOf(each.state));
        // A weight below 1 comes only with a fade above 0, so this does not divide by zero. Time
        // that runs backwards still fades in.
        if (each.weight < 1)
            each.weight = Clamp01(each.weight + std::abs(seconds) / each.fade);
        if (each.weight == 1)
            firstSeen = i;
    }
    // A state at full weight hides those before it. The current state is last and so is never
    // erased.
    playing.erase(playing.begin(), playing.begin() + firstSeen);
}

const AnimatorController::Transition* AnimatorLayer::FindDue(double earlierProgress,
                                                             std::span<const double> values) const {
    const Playback& current = playing.back();
    const AnimatorController::State& state = design.states[current.state];
    const auto isDue = [&](const Transition& way) {
        const auto holds = [&](const auto& test) { return test.HoldsFor(values[test.parameter]); };
        return way.target && std::ranges::all_of(way.conditions, holds) &&
               (!way.exitTime ||
                PassesExit(*way.exitTime, earlierProgress, current.progress, state.loop));
    };

    for (const Transition& way : design.anyState) {
        // Without a trigger, a transition to the current state would restart it in each frame in
        // which its conditions hold.
        if (isDue(way) && (way.target != current.state || !way.triggers.empty()))
            return &way;
    }
    const auto own = std::ranges::find_if(state.transitions, isDue);
    return own == state.transitions.end() ? nullptr : &*own;
}

void AnimatorLayer::FinishFrame() {
    // A fade of 0 enters at full weight, which makes it a cut.
    if (due)
        Enter({.state = *due->target, .fade = due->fade, .weight = due->fade > 0 ? 0.f : 1.f});
    else if (!justEntered)
        Notify(&StateBehaviour::OnStateUpdate);
}

void AnimatorLayer::Enter(const Playback& next) {
    // The hook goes to the last entry of `playing`, so it must run before that list changes.
    if (!playing.empty())
        Notify(&StateBehaviour::OnStateExit);
    if (next.weight == 1)
        playing.clear();
    // Keeps at most four states beneath the new one. The oldest left gets full weight, or the
    // layers below would show through in place of the one dropped.
    if (playing.size() > MostFadingStates) {
        playing.erase(playing.begin());
        playing.front().weight = 1;
    }
    playing.push_back(next);
    justEntered = true;
    Notify(&StateBehaviour::OnStateEnter);
}

void AnimatorLayer::Notify(Hook hook) {
    for (const auto& behaviour : states[playing.back().state].behaviours)
        Log::Guard([&] { (*behaviour.*hook)(animator, CurrentState(), index); });
}

void AnimatorLayer::Mix() {
    samples.clear();
    for (const Playback& each : playing) {
        const float phase = ClipMixer::Phase(each.progress, design.states[each.state].loop);
        samples.push_back({MotionOf(each.state), phase, each.weight});
    }
    mixer.Mix(samples, Clamp01(design.weight));
}

AnimatorStateInfo AnimatorLayer::CurrentState() {
    // Before the first Advance, or after a Rewind, this already answers with the first state at
    // time 0.
    const Playback current = playing.empty() || rewinds ? Playback() : playing.back();
    return {states[current.state].id, mixer.Length(MotionOf(current.state)),
            static_cast<float>(current.progress), design.states[current.state].loop};
}

// Each AddMotion call appends a motion, so its index is kept and the clips are looked up once per
// state.
int AnimatorLayer::MotionOf(std::size_t state) {
    std::optional<int>& motion = states[state].motion;
    if (!motion)
        motion = mixer.AddMotion(design.states[state].animation, design.states[state].ModelClip());
    return *motion;
}

} // namespace Platform
