#pragma once

#include "kernel/module/IModule.h"
#include "kernel/services/IWindow.h"

namespace CorvexFramework::Core {

/// Keeps the one instance of each window class and the stack of open windows. Changes are queued,
/// and applied one at a time while no animation runs.
class IWindowsManager : public virtual IModule {
public:
    static void Describe(TypeBuilder<IWindowsManager>& type) {
        type.Base<IModule>().Attribute(ModuleGroupAttribute{ModuleGroups::Core});
    }

    /// The instance of exactly that class; empty, after a logged error, when there is none.
    virtual Ref<IWindow> GetWindow(const Type& windowType) const = 0;
    /// Logs an error for an empty handle.
    virtual void Show(const Ref<IWindow>& window) = 0;
    /// A screen is hidden only while it is the current one. Does nothing for an empty handle.
    virtual void Hide(const Ref<IWindow>& window) = 0;

    virtual Ref<IWindow> GetTopWindow() const = 0;
    virtual Ref<IWindow> GetBottomWindow() const = 0;
    /// From the top down.
    virtual std::vector<Ref<IWindow>> GetWindowStack() const = 0;
    virtual void HideTopFullScreenWindow() = 0;
    virtual void HideAll() = 0;
    /// Replaces the stack; the first window goes to the bottom.
    virtual void SetStack(std::vector<Ref<IWindow>> windows) = 0;
    virtual bool IsShowingAnimation() const = 0;
    virtual void SetTopBarShown(bool visible) = 0;
    /// Created when the scene has none of that type.
    virtual Ref<IRootCanvas> GetRootCanvas(CanvasType type) = 0;

    template <class T>
    Ref<T> GetWindow() const {
        return GetWindow(TypeOf<T>()).template As<T>();
    }

    template <class T>
    Ref<IWindow> Show() {
        const Ref<IWindow> window = GetWindow(TypeOf<T>());
        Show(window);
        return window;
    }

    template <class T, class A>
    Ref<IWindow> Show(A args) {
        const Ref<IWindowWithArgs<A>> window = GetWindow<T>();
        if (window)
            window->SetArgs(std::move(args));
        Show(Ref<IWindow>(window));
        return window;
    }

    /// Each call makes a new promise of the window's result. It rejects when there is no `T`.
    template <class T, class R>
    IPromise<R> Show() {
        return ShowForResult<T, R>([](T&) {});
    }

    template <class T, class A, class R>
    IPromise<R> Show(A args) {
        return ShowForResult<T, R>(
            [&](IWindowWithArgs<A>& window) { window.SetArgs(std::move(args)); });
    }

    template <class T>
    Ref<IWindow> Hide() {
        const Ref<IWindow> window = GetWindow(TypeOf<T>());
        Hide(window);
        return window;
    }

    template <class... Windows>
    void SetStack() {
        SetStack({GetWindow(TypeOf<Windows>())...});
    }

private:
    template <class T, class R, class Prepare>
    IPromise<R> ShowForResult(Prepare prepare) {
        const Ref<T> window = GetWindow<T>();
        if (!window)
            return Promise<R>::Rejected(NotFoundError(TypeOf<T>().Name() + " not found"));
        IWindowWithResult<R>& withResult = *window;
        withResult.CreateNewResultPromise();
        prepare(*window);
        Show(Ref<IWindow>(window));
        return withResult.Result();
    }
};

} // namespace CorvexFramework::Core
