/*
 * Turns a controller's text into indices and tests that a layer can check in each frame. Once the
 * fields are filled in, OnAfterLoad passes the transitions of each layer to Resolve, which finds
 * the target state and cuts `when` into conditions. AddCondition has ParseCondition read each one,
 * then swaps the parameter's name for its place in `parameters`. HoldsFor later applies a
 * condition to a parameter's current value. An unknown name or a malformed number throws
 * FormatError and ends the loading there.
 */
#include "platform/animation/AnimatorController.h"

#include "platform/base/Text.h"

#include <fmt/format.h>

namespace Platform {
namespace {

using Condition = AnimatorController::Condition;
using Test = Condition::Test;

/// A sign comes before any shorter one that it begins with.
constexpr std::pair<std::string_view, Test> Signs[] = {{"==", Test::Equal},  {"!=", Test::NotEqual},
                                                       {"<=", Test::AtMost}, {">=", Test::AtLeast},
                                                       {"<", Test::Less},    {">", Test::Greater}};

/// Fills in the test and the value, and returns the parameter's name.
std::string_view ParseCondition(std::string_view text, Condition& condition) {
    // "Speed >= 2" must be found as ">=" before ">" is tried, or "= 2" would be left as the
    // number.
    for (const auto& [sign, test] : Signs) {
        const std::size_t at = text.find(sign);
        if (at == text.npos)
            continue;
        // Through float, as a Float parameter has come, so that equal numbers compare equal.
        const std::string_view number = text.substr(at + sign.size());
        // 0.1 as a float widens to a slightly different double than 0.1 itself, so both sides of a
        // comparison have to take the same way.
        const std::optional<float> value = Text::ParseFloat(number);
        if (!value)
            throw FormatError(fmt::format("\"{}\" must compare with a number", text));
        condition = {.test = test, .value = *value};
        return text.substr(0, at);
    }
    // Without a sign the parameter is a flag, compared with the default value 0: "Boost" holds
    // when it is not 0, "!Boost" when it is.
    const bool negated = text.starts_with('!');
    condition = {.test = negated ? Test::Equal : Test::NotEqual};
    // `negated` counts as 1 or 0 here, which drops the "!" if there is one.
    return text.substr(negated);
}

} // namespace

void AnimatorController::Parameter::Describe(TypeBuilder<Parameter>& type) {
    type.Field("type", &Parameter::type).Field("value", &Parameter::value).Shorthand("type");
}

// The target, conditions and triggers are not fields of the file, since Resolve works them out
// from `to` and `when`.
void AnimatorController::Transition::Describe(TypeBuilder<Transition>& type) {
    type.Field("to", &Transition::to)
        .Field("when", &Transition::when)
        .Field("exitTime", &Transition::exitTime)
        .Field("fade", &Transition::fade)
        .Shorthand("to");
}

void AnimatorController::State::Describe(TypeBuilder<State>& type) {
    type.Field("name", &State::name)
        .Field("clip", &State::clip)
        .Field("animation", &State::animation)
        .Field("speed", &State::speed)
        .Field("loop", &State::loop)
        .Field("transitions", &State::transitions)
        .Field("behaviours", &State::behaviours)
        .Shorthand("name");
}

void AnimatorController::Layer::Describe(TypeBuilder<Layer>& type) {
    type.Field("weight", &Layer::weight)
        .Field("states", &Layer::states)
        .Field("anyState", &Layer::anyState);
}

void AnimatorController::Describe(TypeBuilder<AnimatorController>& type) {
    type.Base<Asset>()
        .Field("parameters", &AnimatorController::parameters)
        .Field("layers", &AnimatorController::layers);
}

// Compares exactly, with no tolerance, so a Float parameter is better tested with a range than
// with "==".
bool Condition::HoldsFor(double actual) const {
    switch (test) {
        case Test::Equal:
            return actual == value;
        case Test::AtMost:
            return actual <= value;
        case Test::AtLeast:
            return actual >= value;
        case Test::Less:
            return actual < value;
        case Test::Greater:
            return actual > value;
        default:
            return actual != value;
    }
}

void AnimatorController::OnAfterLoad() {
    for (Layer& layer : layers) {
        for (Transition& transition : layer.anyState)
            Resolve(transition, layer);
        for (State& state : layer.states) {
            for (Transition& transition : state.transitions)
                Resolve(transition, layer);
        }
    }
}

// A target is looked for only within the transition's own layer. When two states share a name, the
// first is meant.
void AnimatorController::Resolve(Transition& transition, const Layer& layer) const {
    const auto target = std::ranges::find(layer.states, transition.to, &State::name);
    if (target == layer.states.end())
        throw FormatError(fmt::format("there is no state \"{}\" to go to", transition.to));

    // Empty pieces are skipped, so "A && B" and "A & B" mean the same, and an empty `when` gives
    // no conditions.
    for (const std::string& part : Text::Split(transition.when, '&')) {
        if (const std::string_view text = Text::Trim(part); !text.empty())
            AddCondition(transition, text);
    }
    // With neither conditions nor an exit time it would be due at once; this makes it wait for the
    // clip to play through.
    if (transition.conditions.empty() && !transition.exitTime)
        transition.exitTime = 1;
    // Set last, so that a transition whose text throws stays without a target, which FindDue
    // passes over.
    transition.target = target - layer.states.begin();
}

void AnimatorController::AddCondition(Transition& transition, std::string_view text) const {
    Condition condition;
    const std::string name(Text::Trim(ParseCondition(text, condition)));
    const auto parameter = parameters.find(name);
    if (parameter == parameters.end())
        throw FormatError(fmt::format("there is no parameter \"{}\"", name));

    // The map sorts by name: of Boost, OnGround and Speed, Speed is 2. The values given to
    // HoldsFor must be in that same order.
    condition.parameter = std::distance(parameters.begin(), parameter);
    transition.conditions.push_back(condition);
    // Noted apart from the conditions, because a transition with a trigger uses it up and may lead
    // from a state to itself.
    if (parameter->second.type == ParameterType::Trigger)
        transition.triggers.push_back(condition.parameter);
}

} // namespace Platform
