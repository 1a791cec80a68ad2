#pragma once

#include "platform/scene/BindableEvent.h"
#include "ui/lists/Element.h"

namespace CorvexFramework::Utils::UI {

/// Shows one of two objects, and changes over at a click.
class SimpleToggle final : public Element, public virtual IPointerClickHandler {
public:
    using ToggleEvent = BindableEvent<bool>;

    static void Describe(TypeBuilder<SimpleToggle>& type);

    bool IsOn() const { return isOn; }
    ToggleEvent& OnValueChanged() { return onValueChanged; }

    /// Raises OnValueChanged before the look changes.
    void Toggle();
    /// Raises nothing.
    void SetValue(bool on);
    void SetGraphics();

    void OnPointerClick(const PointerEvent&) override { Toggle(); }

private:
    void WhenCreated() override { SetGraphics(); }

    bool isOn = false;
    ToggleEvent onValueChanged;
    Ref<SceneObject> enabledStateObject, disabledStateObject;
};

} // namespace CorvexFramework::Utils::UI
