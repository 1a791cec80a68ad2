#pragma once

#include "foundation/Framework.h"
#include "platform/scene/Component.h"

namespace CorvexFramework::Utils::UI {

/// Turns its object about its own z axis, in unscaled time.
class Rotator final : public Component {
public:
    static void Describe(TypeBuilder<Rotator>& type);

    /// One frame's turn.
    static void Turn(Transform& transform, float degreesPerSecond);

private:
    void EachFrame() override { Turn(GetTransform(), speed); }

    /// Degrees a second.
    float speed = 360;
};

} // namespace CorvexFramework::Utils::UI
