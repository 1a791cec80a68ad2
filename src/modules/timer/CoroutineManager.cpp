/*
 * Starts routines on this module for callers that need not own one, and hands back or fills in the
 * handle that Stop takes.
 */
#include "modules/timer/CoroutineManager.h"

namespace CorvexFramework::CoroutineManager {

void CoroutineManager::Describe(TypeBuilder<CoroutineManager>& type) {
    type.Base<BehaviourModule>()
        .Base<ICoroutineManager>()
        .Attribute(DefaultModuleAttribute())
        .Attribute(DisallowCustomModuleBehavioursAttribute());
}

RoutineHandle CoroutineManager::Begin(Routine routine) {
    return StartRoutine(std::move(routine));
}

void CoroutineManager::Begin(Routine routine, RoutineHandle& handle) {
    handle = Begin(std::move(routine));
}

void CoroutineManager::Stop(RoutineHandle& handle) {
    // The caller's handle is emptied before the stop, so code running during it already sees an
    // empty one.
    std::exchange(handle, {}).Stop();
}

} // namespace CorvexFramework::CoroutineManager
