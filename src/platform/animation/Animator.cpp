/*
 * Runs a controller's layers against one shared set of parameter values and mixes their clips onto
 * the object. The state lives in a Machine that is built at first use, be it a setter, a query or
 * a frame, and dropped by SetController. Setters only change values; the layers react when Animate
 * calls Run.
 */
#include "platform/animation/Animator.h"

#include "platform/animation/AnimatorLayer.h"

#include <deque>
#include <set>

namespace Platform {

/// All that changes while a controller runs.
class Animator::Machine {
public:
    Machine(Animator& animator, const Ref<ModelRenderer>& model)
        : animator(animator), mixer(animator.Owner(), model) {
        // Without a controller there are no parameters and no layers, so lookups find nothing and
        // Run has only the mixer to apply.
        if (!animator.controller)
            return;
        for (const auto& [name, parameter] : animator.controller->parameters) {
            // Comes before the value is pushed, while the size is still this parameter's own
            // index.
            if (parameter.type == AnimatorController::ParameterType::Trigger)
                triggers.push_back(values.size());
            names.emplace_back(name);
            values.push_back(parameter.value);
        }
        for (const AnimatorController::Layer& layer : animator.controller->layers)
            layers.emplace_back(animator, mixer, layer, static_cast<int>(layers.size()));
    }

    void Set(const AnimatorId& parameter, double value) {
        if (double* slot = Find(parameter))
            *slot = value;
    }

    double Get(const AnimatorId& parameter) {
        const double* slot = Find(parameter);
        return slot ? *slot : 0;
    }

    AnimatorLayer* Layer(int index) {
        return index >= 0 && index < std::ssize(layers) ? &layers[index] : nullptr;
    }

    // Logs each identifier once per machine; otherwise a misspelt name used every frame would
    // flood the log. Parameters and states share the set.
    void ReportMissing(std::string_view what, const AnimatorId& id) {
        if (animator.controller && reported.insert(id.Hash()).second) {
            Log::Error("Object \"{}\": {} has no {} \"{}\"", animator.Owner().Path(),
                       animator.controller->Path(), what, id.Name());
        }
    }

    // Only triggers are cleared. Other parameters keep the values they were given.
    void Rewind() {
        Clear(triggers);
        for (AnimatorLayer& layer : layers)
            layer.Rewind();
    }

    void Run(float seconds) {
        // Every layer sees a trigger before it is used up.
        usedTriggers.clear();
        for (AnimatorLayer& layer : layers) {
            if (const auto* transition = layer.Advance(seconds, values))
                std::ranges::copy(transition->triggers, std::back_inserter(usedTriggers));
        }
        Clear(usedTriggers);

        // Comes after the triggers are cleared, so one that is set from here on lasts until the
        // next Run. Mixing waits until all layers have finished.
        for (AnimatorLayer& layer : layers)
            layer.FinishFrame();
        for (AnimatorLayer& layer : layers)
            layer.Mix();
        mixer.Apply();
    }

private:
    // Names and values run in parallel, so a position in one is the index in the other. An unknown
    // parameter is reported and gives null, which Set ignores and Get turns into 0.
    double* Find(const AnimatorId& parameter) {
        const auto name = std::ranges::find(names, parameter);
        if (name != names.end())
            return &values[name - names.begin()];
        ReportMissing("parameter", parameter);
        return nullptr;
    }

    void Clear(std::span<const std::size_t> parameters) {
        for (const std::size_t parameter : parameters)
            values[parameter] = 0;
    }

    Animator& animator;
    ClipMixer mixer;
    // A deque does not move its elements when it grows at the end, so layers already built stay
    // where they are.
    std::deque<AnimatorLayer> layers;
    std::vector<AnimatorId> names;
    std::vector<double> values;
    // Indices into values: all Trigger parameters, and those that the current frame's transitions
    // used.
    std::vector<std::size_t> triggers, usedTriggers;
    std::set<int> reported;
};

void Animator::Describe(TypeBuilder<Animator>& type) {
    type.Base<Animated>()
        .Field("controller", &Animator::controller)
        .Field("model", &Animator::model);
}

void Animator::SetController(const Ref<AnimatorController>& newController) {
    controller = newController;
    // The next use builds a new machine, so parameters return to the controller's defaults and
    // earlier Set calls are lost, even if the same controller is set again.
    machine.reset();
}

void Animator::SetBool(const AnimatorId& parameter, bool value) {
    GetMachine().Set(parameter, value);
}

void Animator::SetFloat(const AnimatorId& parameter, float value) {
    GetMachine().Set(parameter, value);
}

void Animator::SetInteger(const AnimatorId& parameter, int value) {
    GetMachine().Set(parameter, value);
}

// Values are plain doubles, so a trigger is a 1 that stays until a transition uses it or a rewind
// clears it.
void Animator::SetTrigger(const AnimatorId& parameter) {
    SetBool(parameter, true);
}

bool Animator::GetBool(const AnimatorId& parameter) {
    return GetMachine().Get(parameter) != 0;
}

float Animator::GetFloat(const AnimatorId& parameter) {
    return static_cast<float>(GetMachine().Get(parameter));
}

int Animator::GetInteger(const AnimatorId& parameter) {
    return Saturate<int>(GetMachine().Get(parameter));
}

void Animator::Play(const AnimatorId& state, int layer, float normalizedTime) {
    AnimatorLayer* found = GetMachine().Layer(layer);
    // Infinity and NaN become 0, the start. A layer index out of range ends in the same report as
    // a state that the layer does not accept.
    if (!found || !found->Play(state, std::isfinite(normalizedTime) ? normalizedTime : 0))
        GetMachine().ReportMissing(fmt::format("state in layer {} named", layer), state);
}

AnimatorStateInfo Animator::CurrentState(int layer) {
    AnimatorLayer* found = GetMachine().Layer(layer);
    return found ? found->CurrentState() : AnimatorStateInfo();
}

bool Animator::IsInTransition(int layer) {
    const AnimatorLayer* found = GetMachine().Layer(layer);
    return found && found->IsInTransition();
}

void Animator::WhenDisabled() {
    Animated::WhenDisabled();
    // Switching off just the component keeps its place in the states; an inactive object starts
    // over. The first test avoids building a machine only to rewind it.
    if (machine && !Owner().IsActive())
        machine->Rewind();
}

void Animator::Animate(float seconds) {
    // Called for its effect: it builds the machine if there is none, as the pointer itself is used
    // next.
    GetMachine();
    // The copy keeps it alive should a behaviour set another controller.
    std::shared_ptr(machine)->Run(seconds);
}

Animator::Machine& Animator::GetMachine() {
    if (!machine) {
        // The renderer is looked up only here, so one that is added later goes unnoticed until the
        // machine is rebuilt.
        machine = std::make_shared<Machine>(
            *this, model ? model : Owner().GetComponentInChildren<ModelRenderer>(true));
    }
    return *machine;
}

} // namespace Platform
