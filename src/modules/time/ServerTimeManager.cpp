/*
 * Publishes the clock's whole seconds as a stateful event. Refresh runs on each frame and again
 * inside Now, so a reader between two ticks still gets the current second. GetUnixNow and GetNow
 * read the clock directly and bypass the event.
 */
#include "modules/time/ServerTimeManager.h"

#include "modules/time/LocalTime.h"

namespace CorvexFramework::ServerTime {

void ServerTimeManager::Describe(TypeBuilder<ServerTimeManager>& type) {
    type.Base<BehaviourModule>()
        .Base<IServerTime>()
        .Attribute(DefaultModuleAttribute())
        .Attribute(DisallowCustomModuleBehavioursAttribute());
}

IPromise<std::int64_t> ServerTimeManager::GetUnixNow() const {
    return Promise<std::int64_t>::Resolved(GetClock().UnixSeconds());
}

IStatefulEvent<std::int64_t>& ServerTimeManager::Now() {
    Refresh();
    return now;
}

IPromise<std::chrono::local_seconds> ServerTimeManager::GetNow() const {
    return Promise<std::chrono::local_seconds>::Resolved(ToLocalTime(GetClock().UnixSeconds()));
}

std::int64_t ServerTimeManager::GetSecondsLeft(std::int64_t timeStamp) {
    // A past time gives 0, not a negative number: at 100, a stamp of 90 gives 0 and 130 gives 30.
    const std::int64_t current = Now().Value();
    return timeStamp < current ? 0 : timeStamp - current;
}

void ServerTimeManager::Refresh() {
    const std::int64_t second = GetClock().UnixSeconds();
    // Frames within the same second stop here, so SetValue runs once per new second.
    if (Initialized() && second != now.Value())
        now.SetValue(second);
}

} // namespace CorvexFramework::ServerTime
