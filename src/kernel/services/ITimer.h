#pragma once

#include "kernel/module/IModule.h"

namespace CorvexFramework::Core {

/// Waits as promises. Any thread may start one. It begins at the timer's next tick, never inside
/// the call, and never rejects.
class ITimer : public virtual IModule {
public:
    static void Describe(TypeBuilder<ITimer>& type) {
        type.Base<IModule>().Attribute(ModuleGroupAttribute{ModuleGroups::Core});
    }

    /// Of scaled game time.
    virtual IPromise<> WaitFor(float seconds) = 0;
    virtual IPromise<> WaitForUnscaled(float seconds) = 0;
    /// Until the end of the frame in which the wait begins.
    virtual IPromise<> WaitForNextFrame() = 0;
    /// Asks `condition` once a frame, for as long as it takes: it must hold no plain pointer.
    virtual IPromise<> WaitUntil(std::function<bool()> condition) = 0;
    /// Calls back once a frame with the progress from 0 to 1 over `duration` scaled seconds.
    virtual IPromise<> Evaluate(float duration, Callback<float> callback) = 0;
    /// Stops a wait that has begun, leaving its promise pending. False when there is none.
    virtual bool Cancel(const IPromise<>& promise) = 0;
    /// Resolves on the main thread, in the next tick.
    virtual IPromise<> WaitForMainThread() = 0;

    /// Once a frame, before the waits begin.
    Event<> OnUpdate;
};

} // namespace CorvexFramework::Core
