#pragma once

#include "kernel/module/IModule.h"
#include "platform/scene/Routine.h"

namespace CorvexFramework::Core {

/// Runs routines for code that has no scene object of its own.
class ICoroutineManager : public virtual IModule {
public:
    static void Describe(TypeBuilder<ICoroutineManager>& type) {
        type.Base<IModule>().Attribute(ModuleGroupAttribute{ModuleGroups::Core});
    }

    virtual RoutineHandle Begin(Routine routine) = 0;
    /// Overwrites `handle`; a routine that it named runs on.
    virtual void Begin(Routine routine, RoutineHandle& handle) = 0;
    /// Also clears `handle`.
    virtual void Stop(RoutineHandle& handle) = 0;
};

} // namespace CorvexFramework::Core
