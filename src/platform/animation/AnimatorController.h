#pragma once

#include "platform/animation/AnimationClip.h"

namespace Platform {

/// The states of an Animator and the ways between them. docs/components.md shows a file.
class AnimatorController final : public Asset {
public:
    enum class ParameterType { Bool, Float, Integer, Trigger };

    struct Parameter {
        static void Describe(TypeBuilder<Parameter>& type);

        ParameterType type = ParameterType::Bool;
        /// At the start; 0 or 1 for a flag.
        double value = 0;
    };

    struct Condition {
        enum class Test { Equal, NotEqual, AtMost, AtLeast, Less, Greater };

        bool HoldsFor(double actual) const;

        /// Counted in the order of `parameters`.
        std::size_t parameter = 0;
        Test test = Test::NotEqual;
        double value = 0;
    };

    struct Transition {
        static void Describe(TypeBuilder<Transition>& type);

        std::string to;
        /// Such as "OnGround && !Boost && Speed > 0.1".
        std::string when;
        /// The normalised time for which it waits, in each round of a loop. 1 without `when`.
        std::optional<float> exitTime;
        /// Seconds.
        float fade = 0.15f;

        /// Worked out on loading. A transition without a target is faulty and never taken.
        std::optional<std::size_t> target;
        std::vector<Condition> conditions;
        std::vector<std::size_t> triggers;
    };

    struct State {
        static void Describe(TypeBuilder<State>& type);

        /// The model's clip that it plays; empty for none.
        std::string ModelClip() const { return clip.value_or(animation ? "" : name); }

        std::string name;
        std::optional<std::string> clip;
        Ref<AnimationClip> animation;
        float speed = 1;
        bool loop = false;
        /// The first that applies is taken.
        std::vector<Transition> transitions;
        /// Each a StateBehaviour's class name, or an object with "class" and fields.
        std::vector<Json> behaviours;
    };

    struct Layer {
        static void Describe(TypeBuilder<Layer>& type);

        float weight = 1;
        /// It starts in the first.
        std::vector<State> states;
        /// Tried before the current state's own. Only a trigger leads from a state to itself.
        std::vector<Transition> anyState;
    };

    static void Describe(TypeBuilder<AnimatorController>& type);
    /// Throws FormatError for a name that it does not know.
    void OnAfterLoad();

    std::map<std::string, Parameter> parameters;
    /// Later ones lie over earlier ones.
    std::vector<Layer> layers;

private:
    void Resolve(Transition& transition, const Layer& layer) const;
    void AddCondition(Transition& transition, std::string_view text) const;
};

} // namespace Platform
