#pragma once

#include "kernel/module/BehaviourModule.h"
#include "kernel/services/ITimer.h"

#include <queue>
#include <unordered_map>

namespace CorvexFramework::CoroutineTimer {

/// Serves each wait with a routine on its own scene object.
class CoroutineTimer final : public BehaviourModule, public ITimer {
public:
    static void Describe(TypeBuilder<CoroutineTimer>& type);

    IPromise<> WaitFor(float seconds) override;
    IPromise<> WaitForUnscaled(float seconds) override;
    IPromise<> WaitForNextFrame() override;
    IPromise<> WaitUntil(std::function<bool()> condition) override;
    IPromise<> Evaluate(float duration, Callback<float> callback) override;
    bool Cancel(const IPromise<>& promise) override;
    IPromise<> WaitForMainThread() override;

    /// From any thread. It runs in the next tick, or in this one when a queued action adds it.
    void EnqueueForMainThread(Callback<> action);

    /// The waits that Cancel would find.
    int KnownWaitCount() const { return static_cast<int>(activeCoroutines.size()); }

private:
    struct StartedWait {
        RoutineHandle routine;
        std::weak_ptr<const void> promise;
    };

    void EachFrame() override;

    /// Starts `wait` in the next tick; the promise resolves when it ends.
    IPromise<> StartNew(Routine wait);

    /// By promise identifier. A wait that has finished stays while anybody holds its promise.
    std::unordered_map<int, StartedWait> activeCoroutines;
    std::queue<Callback<>> actionQueue;
    /// Held while the actions run too, so that other threads cannot make a tick endless.
    std::recursive_mutex queueLock;
};

} // namespace CorvexFramework::CoroutineTimer
