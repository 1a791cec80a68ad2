/*
 * Turns waits into promises. StartNew wraps a wait in ResolveAfter and queues its start; EachFrame
 * runs the queue, which starts the routine and files it under its promise's identifier, where
 * Cancel finds it. The lock covers only the queue, so activeCoroutines belongs to the thread that
 * ticks.
 */
#include "modules/timer/CoroutineTimer.h"

#include <cmath>

namespace CorvexFramework::CoroutineTimer {
namespace {

Routine Once(Wait wait) {
    co_await wait;
}

Routine Until(std::function<bool()> condition) {
    while (!condition())
        co_await NextFrame();
}

// With a duration of 2 and frames of 0.5 seconds the callback gets 0, 0.25, 0.5, 0.75, 1 and a
// closing 1. That last call delivers the end even when a step jumps past it. A duration of 0 or
// less gives 0 and, a frame later, 1.
Routine Sweep(float duration, Callback<float> callback) {
    for (float time = 0; time <= 1;) {
        callback(time);
        time += duration > 0 ? GetClock().DeltaTime() / duration : INFINITY;
        co_await NextFrame();
    }
    callback(1);
}

Routine ResolveAfter(Routine wait, Promise<> promise) {
    co_await std::move(wait);
    promise.Resolve();
}

} // namespace

void CoroutineTimer::Describe(TypeBuilder<CoroutineTimer>& type) {
    type.Base<BehaviourModule>()
        .Base<ITimer>()
        .Attribute(DefaultModuleAttribute())
        .Attribute(DisallowCustomModuleBehavioursAttribute());
}

IPromise<> CoroutineTimer::WaitFor(float seconds) {
    return StartNew(Once(Seconds(seconds)));
}

IPromise<> CoroutineTimer::WaitForUnscaled(float seconds) {
    return StartNew(Once(RealSeconds(seconds)));
}

IPromise<> CoroutineTimer::WaitForNextFrame() {
    return StartNew(Once(EndOfFrame()));
}

IPromise<> CoroutineTimer::WaitUntil(std::function<bool()> condition) {
    return StartNew(Until(std::move(condition)));
}

IPromise<> CoroutineTimer::Evaluate(float duration, Callback<float> callback) {
    return StartNew(Sweep(duration, std::move(callback)));
}

bool CoroutineTimer::Cancel(const IPromise<>& promise) {
    // A wait whose start is still queued is not in the map and gives false; a finished one whose
    // entry remains gives true.
    const auto entry = promise ? activeCoroutines.find(promise.Id()) : activeCoroutines.end();
    if (entry == activeCoroutines.end())
        return false;
    // Not left to the next tick: a wait that is due in this very frame would still resolve.
    entry->second.routine.Stop();
    activeCoroutines.erase(entry);
    return true;
}

IPromise<> CoroutineTimer::WaitForMainThread() {
    const auto promise = Promise<>::Create();
    EnqueueForMainThread([promise] { promise.Resolve(); });
    return promise;
}

void CoroutineTimer::EnqueueForMainThread(Callback<> action) {
    const std::scoped_lock lock(queueLock);
    actionQueue.push(std::move(action));
}

void CoroutineTimer::EachFrame() {
    // A running wait is kept by the promise copy in ResolveAfter's frame, so its entry cannot
    // expire early.
    std::erase_if(activeCoroutines, [](const auto& wait) { return wait.second.promise.expired(); });
    OnUpdate.Invoke();
    // Recursive, because an action may enqueue another from this thread while the lock is held.
    const std::scoped_lock lock(queueLock);
    while (!actionQueue.empty()) {
        // Taken off the queue before the call, so an action that throws is not run again.
        const Callback<> action = std::move(actionQueue.front());
        actionQueue.pop();
        action();
    }
}

IPromise<> CoroutineTimer::StartNew(Routine wait) {
    const auto promise = Promise<>::Create();
    // The lambda's captures are const when it runs; through the pointer the routine can still be
    // moved out.
    const auto routine = std::make_shared<Routine>(ResolveAfter(std::move(wait), promise));
    const auto start = [this, routine, promise] {
        activeCoroutines[promise.Id()] = {StartRoutine(std::move(*routine)), promise.Lifetime()};
    };
    EnqueueForMainThread({this, start});
    return promise;
}

} // namespace CorvexFramework::CoroutineTimer
