#pragma once

#include "kernel/module/IModule.h"

namespace Platform {
class SceneObject;
} // namespace Platform

namespace CorvexFramework::Core {

/// Something in the scene that is clicked through its 2D collider. Points are in world space.
class IPhysics2DClick : public virtual Object {
public:
    static void Describe(TypeBuilder<IPhysics2DClick>&) {}

    /// Set by a press, and cleared by the release once its clicks are delivered.
    virtual bool IsPointerDown() const = 0;
    virtual void SetPointerDown(bool down) = 0;
    virtual void OnClick(Vector3 point) = 0;
    virtual void OnPointerDown(Vector3 point) = 0;
    virtual void OnPointerUp(Vector3 point) = 0;
    /// The object that carries the collider.
    virtual Ref<SceneObject> GetSceneObject() const = 0;
};

/// Delivers presses and releases to 2D clickables, unless the pointer is over a control.
class IEventManager : public virtual IModule {
public:
    static void Describe(TypeBuilder<IEventManager>& type) {
        type.Base<IModule>().Attribute(ModuleGroupAttribute{ModuleGroups::Core});
    }

    virtual bool IsPointerHandledByUI() const = 0;
    virtual void Register(const Ref<IPhysics2DClick>& physics2DClick) = 0;
    /// While a registered clickable is held down.
    virtual bool IsPhysics2DClicked() const = 0;
};

} // namespace CorvexFramework::Core
