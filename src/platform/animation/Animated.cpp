#include "platform/animation/Animated.h"

namespace Platform {

void Animated::Describe(TypeBuilder<Animated>& type) {
    type.Base<Component>()
        .Field("speed", &Animated::speed)
        .Field("unscaledTime", &Animated::unscaledTime);
}

void Animated::WhenEnabled() {
    Engine::Current().At(FramePhase::Animate).Add(this, &Animated::Advance);
}

void Animated::WhenDisabled() {
    Engine::Current().At(FramePhase::Animate).Remove(this, &Animated::Advance);
}

void Animated::Advance() {
    // An earlier clip may have switched this one off during the phase.
    if (IsRunning())
        Animate(speed * (unscaledTime ? GetClock().UnscaledDeltaTime() : GetClock().DeltaTime()));
}

} // namespace Platform
