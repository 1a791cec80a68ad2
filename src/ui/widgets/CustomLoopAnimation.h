#pragma once

#include "foundation/Framework.h"
#include "platform/base/Curve.h"
#include "platform/scene/Component.h"

namespace CorvexFramework::Utils::UI {

/// Scales its object along a curve, over and over, in unscaled time.
class CustomLoopAnimation final : public Component {
public:
    static void Describe(TypeBuilder<CustomLoopAnimation>& type);

private:
    void EachFrame() override;

    /// Over times from 0 to 1.
    Curve curve = Curve::Linear(0, 0, 1, 1);
    float duration = 1;
    float time = 0;
};

} // namespace CorvexFramework::Utils::UI
