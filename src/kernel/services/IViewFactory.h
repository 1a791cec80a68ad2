#pragma once

#include "foundation/Pool.h"
#include "kernel/module/IModule.h"

namespace Platform {
class SceneObject;
} // namespace Platform

namespace CorvexFramework::Core {

/// A pooled piece of the scene.
class IView : public virtual Pooling::IPooled {
public:
    static void Describe(TypeBuilder<IView>&) {}

    /// Each frame while the view is out of its pool.
    virtual void Process(float deltaTime) = 0;
    virtual Ref<SceneObject> GetRoot() const = 0;
};

/// A view that shows a controller of class `T`.
template <class T>
class IViewOf : public virtual IView {
public:
    using IView::Init;
    virtual void Init(T controller) = 0;
};

/// Hands out views from one pool for each template. When it cannot, it logs an error and gives an
/// empty handle.
class IViewFactory : public virtual IModule {
public:
    static void Describe(TypeBuilder<IViewFactory>& type) { type.Base<IModule>(); }

    virtual Ref<IView> CreateView(const Type& viewType) = 0;
    /// From a pool of copies of `source`.
    virtual Ref<IView> CreateView(const Type& viewType, const Ref<IView>& source) = 0;
    /// The first view of that class that is already out, or else a new one.
    virtual Ref<IView> GetOrCreateView(const Type& viewType) = 0;
    /// Of every pool in the program.
    virtual void ReturnEverythingToPool() = 0;

    template <class T>
    Ref<T> CreateView() {
        return CreateView(TypeOf<T>()).template As<T>();
    }

    template <class T>
    Ref<T> CreateView(const Ref<T>& source) {
        return CreateView(TypeOf<T>(), source).template As<T>();
    }

    template <class T>
    Ref<T> GetOrCreateView() {
        return GetOrCreateView(TypeOf<T>()).template As<T>();
    }
};

} // namespace CorvexFramework::Core
