#pragma once

#include "platform/widgets/controls/Control.h"

namespace Platform {

/// A check box or a switch: a click turns it on or off.
class Toggle final : public Control, public virtual IPointerClickHandler {
public:
    static void Describe(TypeBuilder<Toggle>& type);

    BindableEvent<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    /// Raises onValueChanged when that is a change.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnPointerClick(const PointerEvent& event) override;
    void Refresh() override;

private:
    bool isOn = false;
    Ref<SceneObject> shownWhenOn, shownWhenOff;
};

} // namespace Platform
