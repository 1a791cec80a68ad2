#pragma once

#include "kernel/module/BehaviourModule.h"
#include "kernel/services/IServerTime.h"

namespace CorvexFramework::ServerTime {

/// Follows the device's clock, backwards too. No server is asked.
class ServerTimeManager final : public BehaviourModule, public IServerTime {
public:
    static void Describe(TypeBuilder<ServerTimeManager>& type);

    IPromise<std::int64_t> GetUnixNow() const override;
    IStatefulEvent<std::int64_t>& Now() override;
    IPromise<std::chrono::local_seconds> GetNow() const override;
    std::int64_t GetSecondsLeft(std::int64_t timeStamp) override;

private:
    void EachFrame() override { Refresh(); }
    void Refresh();

    /// 0 until the module has initialised.
    StatefulEvent<std::int64_t> now;
};

} // namespace CorvexFramework::ServerTime
