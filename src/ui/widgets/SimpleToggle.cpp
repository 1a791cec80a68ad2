/*
 * Keeps a flag and shows the one of two objects that matches it. Toggle flips the flag and tells
 * the listeners, SetValue sets it silently, and both end in SetGraphics.
 */
#include "ui/widgets/SimpleToggle.h"

namespace CorvexFramework::Utils::UI {

void SimpleToggle::Describe(TypeBuilder<SimpleToggle>& type) {
    type.Base<Element>()
        .Field("isOn", &SimpleToggle::isOn)
        .Field("onValueChanged", &SimpleToggle::onValueChanged)
        .Field("enabledStateObject", &SimpleToggle::enabledStateObject)
        .Field("disabledStateObject", &SimpleToggle::disabledStateObject)
        .Method("Toggle", &SimpleToggle::Toggle)
        .Method("SetValue", &SimpleToggle::SetValue);
}

void SimpleToggle::Toggle() {
    isOn = !isOn;
    onValueChanged.Invoke(isOn);
    // Runs after the listeners and reads isOn afresh, so a listener that calls SetValue gets its
    // value shown.
    SetGraphics();
}

void SimpleToggle::SetValue(bool on) {
    isOn = on;
    SetGraphics();
}

void SimpleToggle::SetGraphics() {
    enabledStateObject->SetActive(isOn);
    disabledStateObject->SetActive(!isOn);
}

} // namespace CorvexFramework::Utils::UI
