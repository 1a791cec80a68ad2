#pragma once

#include "foundation/promises/Promise.h"
#include "kernel/boot/BootConfig.h"

namespace CorvexFramework::Core {

/// The application's lifecycle. Nothing is raised before it has initialised or during a restart.
class IBoot : public virtual Object {
public:
    static void Describe(TypeBuilder<IBoot>&) {}

    /// Suppresses pause and resume for one second of game time, or until the next resume is over.
    virtual void IgnoreNextPauseEvent() = 0;
    /// Unloads every module and creates them anew; resolves when they have initialised.
    virtual IPromise<> Restart() = 0;

    virtual Ref<Core::GlobalConfig> GlobalConfig() const = 0;
    /// The game's own settings; empty when they are no `T`.
    template <class T>
    Ref<T> GetConfig() const {
        return GetGameConfig().template As<T>();
    }

    /// At once, and also on quitting.
    Event<> OnPaused;
    /// One frame after the application comes back.
    Event<> OnResumed;
    Event<> OnInitialized;
    /// A loss at once, a gain one frame later.
    Event<bool> OnFocused;

protected:
    virtual Ref<BaseGameConfig> GetGameConfig() const = 0;
};

} // namespace CorvexFramework::Core
