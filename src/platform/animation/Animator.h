#pragma once

#include "platform/animation/Animated.h"
#include "platform/animation/StateBehaviour.h"

namespace Platform {

class AnimatorController;
class ModelRenderer;

/// Runs an AnimatorController: moves the skeleton of a model, and whatever the states' clips name
/// at or below this object. Disabling it holds it still; when its object is switched off, its
/// layers start again from their first states. docs/components.md describes the files.
class Animator final : public Animated {
public:
    static void Describe(TypeBuilder<Animator>& type);

    /// Parameters and states start afresh. Call it also after giving the renderer another model.
    void SetController(const Ref<AnimatorController>& newController);

    /// A parameter that the controller lacks is logged once, and reads as zero.
    void SetBool(const AnimatorId& parameter, bool value);
    void SetFloat(const AnimatorId& parameter, float value);
    void SetInteger(const AnimatorId& parameter, int value);
    /// Stays set until a transition uses it up.
    void SetTrigger(const AnimatorId& parameter);
    bool GetBool(const AnimatorId& parameter);
    float GetFloat(const AnimatorId& parameter);
    int GetInteger(const AnimatorId& parameter);

    /// Cuts to a state in the next Animate phase, which shows it at exactly that time.
    void Play(const AnimatorId& state, int layer = 0, float normalizedTime = 0);
    /// During a cross-fade, the state that is fading in.
    AnimatorStateInfo CurrentState(int layer = 0);
    bool IsInTransition(int layer = 0);

private:
    class Machine;

    void WhenDisabled() override;
    void Animate(float seconds) override;
    Machine& GetMachine();

    Ref<AnimatorController> controller;
    /// The first one at or below this object when not set.
    Ref<ModelRenderer> model;
    std::shared_ptr<Machine> machine;
};

} // namespace Platform
