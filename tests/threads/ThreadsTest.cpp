/*
 * Checks that work handed between worker threads and the main thread is neither lost, repeated nor
 * run on the wrong thread. The main thread steps frames while workers settle promises, subscribe
 * to events or queue timer actions. The tests' plain counters have no lock: they rely on callbacks
 * running on the main thread, or on the workers having ended before the values are read.
 */
#include "foundation/StatefulEvent.h"
#include "foundation/promises/Dispatcher.h"
#include "foundation/promises/Promise.h"
#include "modules/timer/CoroutineTimer.h"
#include "support/EngineTest.h"

#include <thread>

namespace Testing {
namespace {

using namespace CorvexFramework;

class ThreadsTest : public EngineTest {
protected:
    static constexpr int Workers = 4, Rounds = 200;

    ThreadsTest() { Dispatcher::Initialize(); }
};

TEST_F(ThreadsTest, PromisesSettledByWorkersCallBackOnTheMainThreadInOrder) {
    std::vector<int> heard[Workers];
    int count = 0;
    for (std::vector<int>& results : heard) {
        std::vector<Promise<int>> promises(Rounds);
        std::ranges::generate(promises, &Promise<int>::Create);
        for (const Promise<int>& promise : promises) {
            promise.Always([&](int result) {
                EXPECT_TRUE(Dispatcher::IsOnMainThread());
                results.push_back(result);
                ++count;
            });
        }
        // The worker takes its own copy of the vector, which ends with this turn of the loop.
        Dispatcher::RunAsync([promises] {
            EXPECT_FALSE(Dispatcher::IsOnMainThread());
            promises[0].Reject(Error("first"), true);
            for (int i = 1; i < Rounds; ++i)
                Promise<int>::Resolved(i).Done([&](int own) { promises[i].Resolve(own, true); });
        });
    }
    ASSERT_TRUE(StepUntil([&] { return count == Workers * Rounds; }));
    // Batches may interleave, so each is checked alone. Its values arrive as the worker settled
    // them, the rejected promise first and then 1 to 199.
    for (const std::vector<int>& results : heard)
        EXPECT_TRUE(std::ranges::is_sorted(results));
}

TEST_F(ThreadsTest, AWorkerMayDropItsPromiseOrSubscribeWhileTheMainThreadIsBusy) {
    StatefulEvent<int> value;
    auto producer = Promise<>::Create();
    const IPromise<> promise = producer;
    const auto captured = std::make_shared<int>();
    {
        const std::jthread worker([&] {
            for (int i = 0; i < Rounds; ++i)
                value.OnValueChanged.Add([](int) {});
            producer = {};
        });
        for (int i = 0; i < Rounds; ++i) {
            // Some of these subscriptions may come before the worker drops the producer and some
            // after. The promise never settles, so both kinds must let go of their callbacks: up
            // to 200 copies are held, and the count must return to 1.
            promise.Done([captured] {});
            value.SetValue(i);
        }
    }
    EXPECT_EQ(captured.use_count(), 1);
}

TEST_F(ThreadsTest, TheTimerRunsWhatWorkersQueueDuringItsTicksOnceEachOnTheMainThread) {
    CoroutineTimer::CoroutineTimer& timer = *Spawn<CoroutineTimer::CoroutineTimer>();
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<int> runs(Workers * Rounds);
    int offMainThread = 0, ranWhileQueueing = 0;
    std::atomic<int> finished = 0;
    {
        std::vector<std::jthread> workers;
        for (int worker = 0; worker < Workers; ++worker) {
            workers.emplace_back([&, worker] {
                for (int i = 0; i < Rounds; ++i) {
                    // Every action has a number of its own: worker 2 in round 5 queues 2 * 200 + 5
                    // = 405.
                    timer.EnqueueForMainThread([&, action = worker * Rounds + i] {
                        offMainThread += std::this_thread::get_id() != mainThread;
                        // Counts actions that ran while some worker was still queueing. Without
                        // any, the test would have shown nothing about overlap.
                        ranWhileQueueing += finished < Workers;
                        ++runs[action];
                    });
                    std::this_thread::sleep_for(std::chrono::microseconds(100));
                }
                ++finished;
            });
        }
        while (finished < Workers)
            Step();
    }
    // Runs what was queued after the last tick had taken its actions.
    Step();
    EXPECT_GT(ranWhileQueueing, 0) << "the workers never overlapped a tick";
    EXPECT_EQ(offMainThread, 0);
    // A lost action leaves 0 and a repeated one 2 or more, so either brings the count below 800.
    EXPECT_EQ(std::ranges::count(runs, 1), Workers * Rounds);
}

TEST_F(ThreadsTest, TheEngineWaitsForItsWorkers) {
    int finished = 0;
    Dispatcher::RunAsync(
        [&](const std::any& state) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            Dispatcher::RunOnMainThread([] { ADD_FAILURE() << "No frame was left to run this"; });
            finished = std::any_cast<int>(state);
        },
        7);
    // Must return only after the worker has ended. The worker sleeps before it writes the plain
    // local, so without that wait the value would still be 0.
    engine.reset();
    EXPECT_EQ(finished, 7);
}

} // namespace
} // namespace Testing
