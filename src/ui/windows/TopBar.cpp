/*
 * Switches the bar's Canvas rather than its object, so the bar's object stays active while hidden.
 */
#include "ui/windows/TopBar.h"

#include "kernel/App.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/RectTransform.h"

namespace CorvexFramework::Windows {

void TopBar::Describe(TypeBuilder<TopBar>& type) {
    type.Base<Component>().Base<ITopBar>();
}

void TopBar::Init() {
    App::InitPromise().Done(this, &TopBar::OnInit);
}

void TopBar::SetShown(bool nowShown) {
    // Set before the hook runs, so an override of Show or Hide that asks IsShown gets the new
    // state.
    shown = nowShown;
    if (shown)
        Show();
    else
        Hide();
}

Ref<RectTransform> TopBar::GetRectTransform() const {
    return GetComponent<RectTransform>();
}

Ref<Canvas> TopBar::GetCanvas() const {
    return GetComponent<Canvas>();
}

void TopBar::Hide() {
    GetCanvas()->SetEnabled(false);
}

void TopBar::Show() {
    GetCanvas()->SetEnabled(true);
}

} // namespace CorvexFramework::Windows
