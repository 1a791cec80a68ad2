/*
 * Passes requests to the manager and carries out the visible change when the manager's routines
 * call back. Show and Hide only forward; SetShown and SetHidden do the switching and are called by
 * the manager. Init has to come first, since it stores the manager pointer that the other calls
 * use.
 */
#include "ui/windows/Window.h"

#include "kernel/App.h"
#include "kernel/services/ILocalizationManager.h"
#include "platform/widgets/controls/Button.h"
#include "ui/windows/WindowsManager.h"

namespace CorvexFramework::Windows {

void Window::Describe(TypeBuilder<Window>& type) {
    type.Base<Component>()
        .Base<IWindow>()
        .Field("canvasType", &Window::canvasType)
        .Field("isFullScreen", &Window::isFullScreen)
        .Field("showTopBar", &Window::showTopBar)
        .Field("keepAlive", &Window::keepAlive)
        .Field("closeButton", &Window::closeButton)
        .Method("Show", &Window::Show)
        .Method("Hide", &Window::Hide);
}

void Window::Show() {
    windowsManager->Show(this);
}

void Window::Hide() {
    windowsManager->Hide(this);
}

Ref<RectTransform> Window::GetRectTransform() const {
    return GetComponent<RectTransform>();
}

// Callers share one promise until SetHidden resolves it. Asked for while the window is hidden, it
// stays pending until the end of the next hide.
IPromise<> Window::HidePromise() {
    if (!hidePromise)
        hidePromise = Promise<>::Create();
    return hidePromise;
}

bool Window::CanBeClosed() const {
    return static_cast<bool>(closeButton);
}

Ref<Canvas> Window::GetCanvas() {
    const Ref<Canvas> canvas = GetComponent<Canvas>();
    return canvas ? canvas : Owner().AddComponent<Canvas>();
}

void Window::SetCloseButtonActive(bool active) {
    if (closeButton)
        closeButton->Owner().SetActive(active);
}

void Window::Init(WindowsManager& manager) {
    if (!GetRectTransform())
        throw InvalidOperationError("A window's object needs a RectTransform");
    // Taken before the manager moves the window to its canvas; SetShown puts it back.
    defaultLocalPosition = GetTransform().LocalPosition();
    windowsManager = &manager;
    if (closeButton)
        closeButton->onClick.Add(this, [this] { windowsManager->OnBackClick(*this); });
}

IWindowsManager& Window::Manager() const {
    return *windowsManager;
}

bool Window::IsAboutToHide() const {
    return windowsManager->IsAboutToHide(*this);
}

std::string Window::Localize(const std::string& key, const std::vector<std::string>& args) {
    // Without a localization manager the key itself is the text, and `args` are ignored.
    const Ref<ILocalizationManager> localization = App::Core()->Local();
    if (!localization)
        return key;
    return args.empty() ? localization->GetText(key) : localization->GetText(key, args);
}

void Window::SetShown() {
    if (!isFullScreen)
        BringToFront(Owner());
    SetVisible(true);
    GetTransform().SetLocalPosition(defaultLocalPosition);
}

void Window::SetHidden() {
    SetVisible(false);
    // The member is emptied before the promise resolves, so a listener that calls HidePromise
    // again gets a new promise for the next hide, not the one just settled.
    if (const Promise<> promise = std::exchange(hidePromise, {}))
        promise.Resolve();
}

void Window::SetVisible(bool visible) {
    // A kept-alive window must be shown and hidden by the same means, so `keepAlive` should not
    // change while it is hidden: its canvas would stay disabled.
    if (keepAlive)
        GetCanvas()->SetEnabled(visible);
    else
        Owner().SetActive(visible);
    isShown = visible;
}

} // namespace CorvexFramework::Windows
