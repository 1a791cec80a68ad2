#pragma once

#include "foundation/StatefulEvent.h"
#include "kernel/module/IModule.h"

#include <chrono>

namespace CorvexFramework::Core {

/// The time base of cooldowns and time stamps, in Unix seconds.
class IServerTime : public virtual IModule {
public:
    static void Describe(TypeBuilder<IServerTime>& type) {
        type.Base<IModule>().Attribute(ModuleGroupAttribute{ModuleGroups::Core});
    }

    virtual IPromise<std::int64_t> GetUnixNow() const = 0;
    /// Brought up to date by this call; its listeners hear of each new second once.
    virtual IStatefulEvent<std::int64_t>& Now() = 0;
    /// The date and time in the device's time zone.
    virtual IPromise<std::chrono::local_seconds> GetNow() const = 0;
    /// 0 once `timeStamp` has passed.
    virtual std::int64_t GetSecondsLeft(std::int64_t timeStamp) = 0;
};

} // namespace CorvexFramework::Core
