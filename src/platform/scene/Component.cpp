/*
 * Runs a component through its life: created once, enabled and disabled as its object and its own
 * switch say, and destroyed at the end. CatchUp compares what should be with what was last
 * reported, so calling it again with nothing changed does nothing.
 */
#include "platform/scene/Component.h"

#include "platform/scene/World.h"

namespace Platform {

void Component::Describe(TypeBuilder<Component>& type) {
    type.Field("enabled", &Component::enabled).Method("SetEnabled", &Component::SetEnabled);
}

void Component::SetEnabled(bool on) {
    enabled = on;
    CatchUp();
}

void Component::DestroyComponent() {
    GetWorld().DestroyAtEndOfFrame(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (owner->IsActive() && !finished)
        return GetWorld().Routines().Start(*this, std::move(routine));
    Log::Error("Cannot start a routine: \"{}\" is not active", owner->Path());
    return {};
}

void Component::StopAllRoutines() {
    GetWorld().Routines().StopAllOf(*this);
}

void Component::CatchUp() {
    // An inactive object leaves `created` unset, so WhenCreated waits.
    if (owner->IsActive() && !finished && !std::exchange(created, true))
        Log::Guard([this] { WhenCreated(); });

    const bool shouldRun = enabled && owner->IsActive() && !finished;
    // The flag changes before the callback, so a nested SetEnabled starts from the new state.
    if (std::exchange(running, shouldRun) == shouldRun)
        return;
    if (shouldRun)
        GetWorld().Enlist(*this);
    Log::Guard([&] { shouldRun ? WhenEnabled() : WhenDisabled(); });
}

void Component::Finish() {
    // `finished` makes CatchUp send WhenDisabled before WhenDestroyed to a running component.
    if (std::exchange(finished, true))
        return;
    StopAllRoutines();
    CatchUp();
    if (created)
        Log::Guard([this] { WhenDestroyed(); });
}

} // namespace Platform
