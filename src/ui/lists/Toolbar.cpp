#include "ui/lists/Toolbar.h"

namespace CorvexFramework::Utils::UI {

void ToolbarButton::Describe(TypeBuilder<ToolbarButton>& type) {
    type.Base<Element>()
        .Field("nameText", &ToolbarButton::nameText)
        .Field("icon", &ToolbarButton::icon)
        .Field("selectedState", &ToolbarButton::selectedState)
        .Field("unSelectedState", &ToolbarButton::unSelectedState);
}

void ToolbarButton::SetSelected(bool selected) {
    isSelected = selected;
    selectedState->SetActive(selected);
    unSelectedState->SetActive(!selected);
}

void ToolbarButton::OnSetUp(const Ref<ITab>& tab) {
    nameText->SetText(tab->Name());
    if (icon) {
        icon->SetSprite(tab->Icon());
        icon->Owner().SetActive(static_cast<bool>(icon->GetSprite()));
    }
}

void Toolbar::Describe(TypeBuilder<Toolbar>& type) {
    type.Base<Component>().Field("tabsSet", &Toolbar::tabsSet);
}

void Toolbar::SetUp(const std::vector<Ref<ITab>>& tabs, int selectedIndex) {
    SetSelected(selectedIndex);
    Tabs().SetUp<ToolbarButton>(tabs, {this, &Toolbar::OnButtonClicked});
}

void Toolbar::SetSelected(int index) {
    int position = 0;
    for (const Ref<ToolbarButton>& button : Tabs().GetActiveElements<ToolbarButton>())
        button->SetSelected(position++ == index);
    selectedTab.SetValue(index);
}

ElementSet& Toolbar::Tabs() {
    if (!tabsSet)
        tabsSet = GetComponent<ElementSet>();
    return *tabsSet;
}

void Toolbar::OnButtonClicked(const Ref<ElementFor<Ref<ITab>>>& clicked) {
    int position = 0;
    for (const Ref<ToolbarButton>& button : Tabs().GetActiveElements<ToolbarButton>()) {
        if (button.Get() == clicked.Get())
            return SetSelected(position);
        ++position;
    }
}

} // namespace CorvexFramework::Utils::UI
