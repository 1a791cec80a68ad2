/*
 * Keeps a flag and shows one of two optional objects to match. A click flips the flag through
 * SetIsOn, which notifies; SetIsOnWithoutNotify is the silent route.
 */
#include "platform/widgets/controls/Toggle.h"

namespace Platform {

void Toggle::Describe(TypeBuilder<Toggle>& type) {
    type.Base<Control>()
        .Field("isOn", &Toggle::isOn)
        .Field("shownWhenOn", &Toggle::shownWhenOn)
        .Field("shownWhenOff", &Toggle::shownWhenOff)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Method("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn)
        return;
    // The flag and both objects are up to date before the handlers run, so a handler that sets the
    // same value again stops at the check above.
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn = on;
    Refresh();
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (Interactable())
        SetIsOn(!isOn);
}

void Toggle::Refresh() {
    if (shownWhenOn)
        shownWhenOn->SetActive(isOn);
    if (shownWhenOff)
        shownWhenOff->SetActive(!isOn);
}

} // namespace Platform
