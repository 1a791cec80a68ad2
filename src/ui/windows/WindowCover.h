#pragma once

#include "foundation/Framework.h"
#include "platform/scene/Component.h"
#include "platform/widgets/Pointer.h"

namespace CorvexFramework::Utils {

/// A backdrop that, when tapped, hides the nearest window at or above it.
class WindowCover final : public Component, public virtual IPointerClickHandler {
public:
    static void Describe(TypeBuilder<WindowCover>& type);

    void OnPointerClick(const PointerEvent& event) override;
};

} // namespace CorvexFramework::Utils
