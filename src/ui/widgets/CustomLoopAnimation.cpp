/*
 * Sets a uniform scale from the curve each frame, then advances time by the frame's share of the
 * duration.
 */
#include "ui/widgets/CustomLoopAnimation.h"

namespace CorvexFramework::Utils::UI {

void CustomLoopAnimation::Describe(TypeBuilder<CustomLoopAnimation>& type) {
    type.Base<Component>()
        .Field("curve", &CustomLoopAnimation::curve)
        .Field("duration", &CustomLoopAnimation::duration);
}

void CustomLoopAnimation::EachFrame() {
    GetTransform().SetLocalScale(Vector3(curve.Evaluate(time)));
    time += GetClock().UnscaledDeltaTime() / duration;
    // The negated test also catches NaN, which 0 / 0 gives with a zero duration; time would
    // otherwise stay NaN for good.
    if (!(time < 1))
        time = 0;
}

} // namespace CorvexFramework::Utils::UI
