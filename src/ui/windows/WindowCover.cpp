/*
 * Looks the window up at each click, so the cover may change parents; with no window found,
 * nothing happens.
 */
#include "ui/windows/WindowCover.h"

#include "kernel/services/IWindow.h"

namespace CorvexFramework::Utils {

void WindowCover::Describe(TypeBuilder<WindowCover>& type) {
    type.Base<Component>();
}

void WindowCover::OnPointerClick(const PointerEvent&) {
    if (const Ref<IWindow> window = Owner().GetComponentInParent<IWindow>())
        window->Hide();
}

} // namespace CorvexFramework::Utils
