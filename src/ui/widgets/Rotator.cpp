/*
 * Turns a transform by its speed times the frame's unscaled time: 360 degrees a second over 1/60
 * second is 6 degrees.
 */
#include "ui/widgets/Rotator.h"

namespace CorvexFramework::Utils::UI {

void Rotator::Describe(TypeBuilder<Rotator>& type) {
    type.Base<Component>().Field("speed", &Rotator::speed);
}

void Rotator::Turn(Transform& transform, float degreesPerSecond) {
    const float degrees = degreesPerSecond * GetClock().UnscaledDeltaTime();
    // Normalised, since rounding in the repeated products would slowly pull the quaternion away
    // from unit length.
    transform.SetLocalRotation(
        glm::normalize(transform.LocalRotation() * AngleAxis(degrees, Axis::Forward)));
}

} // namespace CorvexFramework::Utils::UI
