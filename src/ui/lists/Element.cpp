#include "ui/lists/Element.h"

namespace CorvexFramework::Utils::UI {

void Element::Describe(TypeBuilder<Element>& type) {
    type.Base<Component>();
}

Ref<RectTransform> Element::GetRectTransform() const {
    if (!rectTransform)
        rectTransform = GetComponent<RectTransform>();
    return rectTransform;
}

} // namespace CorvexFramework::Utils::UI
