#pragma once

#include "kernel/module/BehaviourModule.h"
#include "kernel/services/ICoroutineManager.h"

namespace CorvexFramework::CoroutineManager {

/// Lends its scene object to the routines of others. They end when the application restarts.
class CoroutineManager final : public BehaviourModule, public ICoroutineManager {
public:
    static void Describe(TypeBuilder<CoroutineManager>& type);

    RoutineHandle Begin(Routine routine) override;
    void Begin(Routine routine, RoutineHandle& handle) override;
    void Stop(RoutineHandle& handle) override;
};

} // namespace CorvexFramework::CoroutineManager
