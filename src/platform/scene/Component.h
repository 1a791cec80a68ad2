#pragma once

#include "platform/base/Event.h"
#include "platform/base/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SceneObject.h"

#include <bitset>

namespace Platform {

/// A piece of behaviour or data on a scene object. Its constructor only sets defaults, since
/// templates are made of components too; work begins in the hooks. An exception that leaves a hook
/// is logged and the frame goes on.
class Component : public virtual Object {
public:
    static void Describe(TypeBuilder<Component>& type);

    SceneObject& Owner() const { return *owner; }
    Transform& GetTransform() const { return owner->GetTransform(); }

    template <class T>
    Ref<T> GetComponent() const {
        return owner->GetComponent<T>();
    }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool on);
    /// Enabled, and on an active object: between WhenEnabled and WhenDisabled.
    bool IsRunning() const { return running; }

    /// Removes just this component, at the end of the frame.
    void DestroyComponent();

    /// Runs `routine` at once up to its first wait. It stops when the object is switched off or the
    /// component destroyed. On an inactive object this logs an error and runs nothing.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    /// Once, when the object is first active, with every field and reference set.
    virtual void WhenCreated() {}
    virtual void WhenEnabled() {}
    /// Once, before the first step or frame, and after the creation hooks of its whole scene.
    virtual void FirstFrame() {}
    virtual void WhenDisabled() {}
    /// Only if WhenCreated has run.
    virtual void WhenDestroyed() {}

    virtual void WhenPaused(bool /*paused*/) {}
    virtual void WhenFocused(bool /*focused*/) {}
    virtual void WhenQuitting() {}

private:
    friend class SceneObject;
    friend class World;

    enum Tick { Step, Frame, Late, TickCount };

    // A component that does not override one of these is asked once and then costs nothing.
    virtual void EachStep() { ignores.set(Step); }
    virtual void EachFrame() { ignores.set(Frame); }
    /// After every EachFrame, the routines and the animation.
    virtual void AfterFrame() { ignores.set(Late); }

    /// Runs the hooks that are owed after a change to the object's or the component's switch.
    void CatchUp();
    void Finish();

    SceneObject* owner = nullptr;
    bool enabled = true, created = false, started = false, running = false, finished = false;
    std::bitset<TickCount> ignores, listed;
};

} // namespace Platform
