/*
 * Asks the label which link lies under a click, and does nothing if there is none. Listeners hear
 * of the link first; then it is opened, if openLinkOnClick is set.
 */
#include "ui/widgets/HyperLink.h"

#include "platform/device/Device.h"

namespace CorvexFramework::Utils::UI {

void HyperLink::Describe(TypeBuilder<HyperLink>& type) {
    type.Base<Component>().Field("openLinkOnClick", &HyperLink::openLinkOnClick);
}

Ref<Label> HyperLink::Text() const {
    // Looked up at first use and kept, hence the mutable field.
    if (!text)
        text = GetComponent<Label>();
    return text;
}

void HyperLink::OnPointerClick(const PointerEvent& event) {
    const std::optional<std::string> link = Text()->LinkAt(event.position);
    if (!link)
        return;
    OnLinkClicked.Invoke(*link);
    if (openLinkOnClick)
        Service<Device>().OpenUrl(*link);
}

} // namespace CorvexFramework::Utils::UI
