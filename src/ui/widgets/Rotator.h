#pragma once

#include "foundation/Framework.h"
#include "platform/scene/Component.h"

namespace CorvexFramework::Utils::UI {

/// Turns its object about its own z axis, in unscaled time.
class Rotator final : public Component {
public:
    /// In degrees a second: that of every spinner.
    static constexpr float UsualSpeed = 360;

    static void Describe(TypeBuilder<Rotator>& type);

    /// One frame's turn.
    static void Turn(Transform& transform, float degreesPerSecond = UsualSpeed);

private:
    void EachFrame() override { Turn(GetTransform(), speed); }

    float speed = UsualSpeed;
};

} // namespace CorvexFramework::Utils::UI
