#pragma once

#include "platform/animation/AnimatorId.h"
#include "platform/base/reflection/Reflection.h"

namespace Platform {

class Animator;

struct AnimatorStateInfo {
    AnimatorId id;
    /// Of its clip, in seconds.
    float length = 0;
    /// How many times the clip has played; it goes on growing after the clip's end.
    float normalizedTime = 0;
    bool loop = false;
};

/// Code that a controller hangs on a state. Each animator makes its own instances. The hooks may
/// set parameters and play states; an exception that leaves one is logged.
class StateBehaviour : public virtual Object {
public:
    static void Describe(TypeBuilder<StateBehaviour>&) {}

    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&, int /*layer*/) {}
    /// Each frame of the state but its first.
    virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&, int /*layer*/) {}
    /// When the transition away begins, before the next state is entered.
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&, int /*layer*/) {}
};

} // namespace Platform
