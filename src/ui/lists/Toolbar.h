#pragma once

#include "foundation/StatefulEvent.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/lists/ElementSet.h"

namespace CorvexFramework::Utils::UI {

class ITab : public virtual Object {
public:
    virtual std::string Name() const = 0;
    virtual Ref<Sprite> Icon() const = 0;
};

class ToolbarButton final : public ElementFor<Ref<ITab>> {
public:
    static void Describe(TypeBuilder<ToolbarButton>& type);

    bool Selected() const { return isSelected; }
    void SetSelected(bool selected);

private:
    void OnClicked() override {}
    void OnSetUp(const Ref<ITab>& tab) override;

    bool isSelected = false;
    Ref<Label> nameText;
    /// Optional. It is switched off for a tab that has no icon.
    Ref<Image> icon;
    Ref<SceneObject> selectedState, unSelectedState;
};

/// A strip of tabs, one of which is selected.
class Toolbar final : public Component {
public:
    static void Describe(TypeBuilder<Toolbar>& type);

    /// -1 until the first selection.
    IStatefulEvent<int>& SelectedTab() { return selectedTab; }

    /// Selects first and then makes the buttons, which show the selection from the next SetSelected
    /// on. The caller keeps the tabs alive.
    void SetUp(const std::vector<Ref<ITab>>& tabs, int selectedIndex);
    /// Notifies every time. An index that no tab has leaves them all unselected.
    void SetSelected(int index);

private:
    ElementSet& Tabs();
    void OnButtonClicked(const Ref<ElementFor<Ref<ITab>>>& clicked);

    StatefulEvent<int> selectedTab{-1};
    /// By default the one on its own object.
    Ref<ElementSet> tabsSet;
};

} // namespace CorvexFramework::Utils::UI
