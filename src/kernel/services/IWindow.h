#pragma once

#include "foundation/promises/Promise.h"
#include "platform/base/reflection/Reflection.h"

namespace Platform {
class Canvas;
class RectTransform;
} // namespace Platform

namespace CorvexFramework::Core {

/// Selects the root canvas under which a window is placed.
enum class CanvasType { Window, HUD };

/// A window of the windows manager. Showing and hiding only queue the change.
class IWindow : public virtual Object {
public:
    static void Describe(TypeBuilder<IWindow>&) {}

    virtual void Show() = 0;
    virtual void Hide() = 0;
    /// A screen rather than a pop-up.
    virtual bool IsFullScreen() const = 0;
    /// From the start of a show to the end of a hide.
    virtual bool IsShown() const = 0;
    virtual Ref<RectTransform> GetRectTransform() const = 0;
    /// Resolves when the window is next hidden.
    virtual IPromise<> HidePromise() = 0;
};

template <class A>
class IWindowWithArgs : public virtual IWindow {
public:
    using IWindow::Show;
    virtual void Show(A args) = 0;
    virtual void SetArgs(A args) = 0;
};

template <class R>
class IWindowWithResult : public virtual IWindow {
public:
    /// Settled by the window's own controls, never by hiding it.
    virtual IPromise<R> Result() const = 0;
    virtual void CreateNewResultPromise() = 0;
};

template <class A, class R>
class IWindowWithArgsAndResult : public virtual IWindowWithArgs<A>,
                                 public virtual IWindowWithResult<R> {};

/// The bar above those screens that ask for it.
class ITopBar : public virtual Object {
public:
    static void Describe(TypeBuilder<ITopBar>&) {}

    virtual void Init() = 0;
    virtual bool IsShown() const = 0;
    virtual void SetShown(bool shown) = 0;
    virtual Ref<RectTransform> GetRectTransform() const = 0;
};

class IRootCanvas : public virtual Object {
public:
    static void Describe(TypeBuilder<IRootCanvas>&) {}

    virtual Ref<Canvas> GetCanvas() const = 0;
};

} // namespace CorvexFramework::Core
