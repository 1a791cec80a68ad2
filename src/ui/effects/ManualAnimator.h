#pragma once

#include "foundation/Framework.h"
#include "platform/animation/Animator.h"

namespace CorvexFramework::Utils {

/// Shows a chosen moment of an animator's state. Times run from 0 to 1 over the state's clip.
class ManualAnimator final : public Component {
public:
    static void Describe(TypeBuilder<ManualAnimator>& type);

    /// Keeps a time from going below 0, and from landing on 1, where a loop shows its start.
    static float Normalize(float time);

    Ref<Animator> GetAnimator() const;
    bool IsAnimating() const { return GetAnimator()->IsEnabled(); }
    void SetAnimating(bool on) { GetAnimator()->SetEnabled(on); }

    void Evaluate(float time, const std::string& stateName);
    /// By its place in `stateNames`. Throws ArgumentOutOfRangeError.
    void Evaluate(float time, int stateIndex);

    /// Works out `stateHashes`, when there are names.
    void OnAfterLoad();

private:
    /// By default the one on its own object.
    mutable Ref<Animator> anim;
    std::vector<std::string> stateNames;
    std::vector<int> stateHashes;
};

} // namespace CorvexFramework::Utils
