#include "ui/lists/ElementSet.h"

namespace CorvexFramework::Utils::UI {

void ElementSet::Describe(TypeBuilder<ElementSet>& type) {
    type.Base<Component>().Field("element", &ElementSet::element);
}

void ElementSet::OnAfterLoad() {
    if (!element && !Owner().Children().empty())
        element = Owner().Children().front()->GetComponent<Element>();
}

void ElementSet::Clear() {
    if (element)
        element->Owner().SetActive(false);
    for (const Ref<Element>& item : elements) {
        item->Owner().SetActive(false);
        item->Hide();
    }
}

int ElementSet::ActiveElementsCount() const {
    return static_cast<int>(std::ranges::count_if(elements, &IsShown));
}

void ElementSet::Fill(const Type& itemType, const Boxed&, int count, const Binder& bind) {
    if (!IsElementOfType(itemType))
        return;
    Clear();
    for (int i = 0; i < count; ++i) {
        if (i == ItemCount())
            AddItem(itemType, &Owner())->Init();
        const Ref<Element> item = ItemAt(itemType, i);
        item->Show();
        bind(i, *item);
    }
}

Ref<Element> ElementSet::AddItem(const Type& itemType, const Ref<SceneObject>& parent) {
    const Ref<SceneObject> copy = element->Owner().Clone(parent);
    return elements.emplace_back(&*copy->GetComponent(itemType).As<Element>());
}

Ref<Element> ElementSet::ItemAt(const Type& itemType, int index) const {
    return ElementAt(index)->Owner().GetComponent(itemType).As<Element>();
}

const Ref<Element>& ElementSet::ElementAt(int index) const {
    if (index < 0 || index >= ItemCount())
        throw ArgumentOutOfRangeError(fmt::format("{} has no item {}", Owner().Path(), index));
    return elements[index];
}

bool ElementSet::IsElementOfType(const Type& itemType) const {
    if (!element) {
        Log::Error("Cannot init ElementSet <b>{}</b>, element source is null!", Owner().Name());
        return false;
    }
    if (!element->Owner().GetComponent(itemType)) {
        Log::Error(
            "Cannot init ElementSet <b>{}</b> for type <b>{}</b>!  <b>{}</b> does not have "
            "this component attached!",
            Owner().Name(), itemType.Name(), element->Owner().Name());
        return false;
    }
    return true;
}

} // namespace CorvexFramework::Utils::UI
