/*
 * Registers the fields and the setter that the concrete controls inherit through Base<Control>()
 * in their own Describe.
 */
#include "platform/widgets/controls/Control.h"

namespace Platform {

void Control::Describe(TypeBuilder<Control>& type) {
    type.Base<Component>()
        .Field("interactable", &Control::interactable)
        .Field("disabledTint", &Control::disabledTint)
        .Method("SetInteractable", &Control::SetInteractable);
}

} // namespace Platform
