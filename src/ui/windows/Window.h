#pragma once

#include "kernel/services/IWindowsManager.h"
#include "platform/scene/Component.h"

namespace Platform {
class Button;
} // namespace Platform

namespace CorvexFramework::Windows {

class WindowsManager;

/// The base of every managed window. The manager makes one instance from the class's template and
/// keeps it. A subclass of any of the bases below describes itself with `type.Base<Window>()`.
class Window : public Component, public virtual IWindow {
public:
    static void Describe(TypeBuilder<Window>& type);

    void Show() override;
    void Hide() override;
    bool IsFullScreen() const override { return isFullScreen; }
    bool IsShown() const override { return isShown; }
    Ref<RectTransform> GetRectTransform() const override;
    IPromise<> HidePromise() override;

    CanvasType GetCanvasType() const { return canvasType; }
    bool ShowTopBar() const { return showTopBar; }
    /// Whether it is hidden by disabling its canvas, so that its hooks and routines go on.
    bool KeepAlive() const { return keepAlive; }
    /// Whether it has a close button, visible or not. Only then does the back key close it.
    bool CanBeClosed() const;

    /// Added to its object when that has none.
    Ref<Canvas> GetCanvas();
    void SetCloseButtonActive(bool active);

protected:
    Window() = default;

    /// Once, before it is placed. An override calls this first and then wires its own controls.
    /// The manager drops a window whose Init throws.
    virtual void Init(WindowsManager& manager);
    /// Once, when every module is up.
    virtual void OnAppInitialized() {}
    /// Before the show animation, with its object already active.
    virtual void OnStartShowing() {}
    virtual void OnShown() {}
    virtual void OnStartHiding() {}
    /// After the hide promise has resolved.
    virtual void OnHidden() {}

    IWindowsManager& Manager() const;
    /// Whether the hiding of this pop-up waits in the manager's queue.
    bool IsAboutToHide() const;
    /// The text of a localization key in the player's language.
    static std::string Localize(const std::string& key, const std::vector<std::string>& args = {});

private:
    friend class WindowsManager;

    void SetShown();
    void SetHidden();
    void SetVisible(bool visible);

    CanvasType canvasType = CanvasType::Window;
    bool isFullScreen = false, showTopBar = false, keepAlive = false;
    Ref<Button> closeButton;

    bool isShown = false;
    Ref<WindowsManager> windowsManager;
    Promise<> hidePromise;
    Vector3 defaultLocalPosition{0};
};

template <class T>
class WindowWithArgs : public Window, public virtual IWindowWithArgs<T> {
public:
    using Window::Show;
    void Show(T args) override {
        arguments = std::move(args);
        Window::Show();
    }
    void SetArgs(T args) override { arguments = std::move(args); }

    /// The latest ones, even if they were given while it was open.
    const T& Arguments() const { return arguments; }

protected:
    void OnStartShowing() override { OnStartShowing(arguments); }
    virtual void OnStartShowing(const T& /*args*/) {}

private:
    T arguments{};
};

/// The promise of a window's result. Only the window's own code settles it; hiding does not.
template <class R>
class WindowResult : public virtual IWindowWithResult<R> {
public:
    /// Absent until the window is first shown for a result.
    IPromise<R> Result() const override { return resultPromise; }
    /// An earlier promise that is still pending stays so.
    void CreateNewResultPromise() override { resultPromise = Promise<R>::Create(); }

    bool Resolved() const { return resultPromise && !resultPromise.IsPending(); }

protected:
    /// These do nothing unless a result is pending. They work on a copy of the handle, since a
    /// listener may ask for the next result.
    void Resolve(R result) {
        if (const Promise<R> promise = resultPromise; promise && promise.IsPending())
            promise.Resolve(std::move(result));
    }
    void Reject(Exception exception) {
        if (const Promise<R> promise = resultPromise; promise && promise.IsPending())
            promise.Reject(std::move(exception));
    }

    /// The hide is queued first, so a listener that opens the window again gets it anew.
    void HideWith(R result) {
        this->Hide();
        Resolve(std::move(result));
    }

private:
    Promise<R> resultPromise;
};

template <class R>
class WindowWithResult : public Window, public WindowResult<R> {};

template <class T, class R>
class WindowWithArgsAndResult : public WindowWithArgs<T>,
                                public WindowResult<R>,
                                public virtual IWindowWithArgsAndResult<T, R> {
public:
    using WindowWithArgs<T>::Show;
};

} // namespace CorvexFramework::Windows
