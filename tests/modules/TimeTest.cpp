/*
 * Counts frames to pin down when the timer's waits, its main thread queue, the coroutines and the
 * server time act. Most tests add waits or callbacks, step the engine a known number of frames and
 * compare what was seen in which order. The frame numbers rest on a step of 1/60 second, so a
 * different step would change the expected values.
 */
#include "kernel/services/ICoroutineManager.h"
#include "kernel/services/IServerTime.h"
#include "modules/ModulesTest.h"
#include "modules/timer/CoroutineTimer.h"

#include <thread>

namespace Testing {
namespace {

class TimeTest : public ModulesTest {
protected:
    TimeTest() {
        BootWith({Named("ICoroutineManager", "CoroutineManager")});
        timer = Get<CoroutineTimer::CoroutineTimer>();
    }

    int FramesUntil(const IPromise<>& promise) {
        int frames = 0;
        // The limit ends the loop for a promise that never settles; the count of 1000 then fails
        // the comparison.
        for (; promise.IsPending() && frames < 1000; ++frames)
            Step();
        return frames;
    }

    Ref<CoroutineTimer::CoroutineTimer> timer;
};

Routine CountFrames(int* frames) {
    // Counts once as soon as it begins and then once a frame, so after n frames the counter is n +
    // 1.
    for (;; co_await NextFrame())
        ++*frames;
}

TEST_F(TimeTest, WaitsCountFromTheNextTick) {
    EXPECT_EQ(FramesUntil(timer->WaitForNextFrame()), 1);
    EXPECT_EQ(FramesUntil(timer->WaitUntil([] { return true; })), 1);
    EXPECT_EQ(FramesUntil(timer->WaitUntil([asked = 0]() mutable { return ++asked == 3; })), 3);
    // A timed wait begins in one tick and ends in a later one, so even 0 seconds take 2 frames. At
    // half speed one second takes 1 + 120 frames, and unscaled 1 + 60.
    EXPECT_EQ(FramesUntil(timer->WaitFor(0)), 2);
    GetClock().SetTimeScale(0.5f);
    EXPECT_EQ(FramesUntil(timer->WaitFor(1)), 121);
    EXPECT_EQ(FramesUntil(timer->WaitForUnscaled(1)), 61);
}

TEST_F(TimeTest, EvaluateRunsFromZeroToOne) {
    // With a duration of 2.5 frames each frame adds 1 / 2.5 = 0.4, and the last value, 1.2, is cut
    // to 1. Zero and negative durations still report both 0 and 1.
    const std::pair<float, std::vector<float>> cases[] = {
        {2.5f / 60, {0, 0.4f, 0.8f, 1}}, {0, {0, 1}}, {-1, {0, 1}}};
    for (const auto& [duration, expected] : cases) {
        std::vector<float> seen;
        FramesUntil(timer->Evaluate(duration, [&](float time) { seen.push_back(time); }));
        EXPECT_THAT(seen, testing::Pointwise(FloatNear(1e-5f), expected)) << duration;
    }
}

TEST_F(TimeTest, OnlyAWaitThatHasBegunCanBeCancelled) {
    const IPromise<> early = timer->WaitFor(0), late = timer->WaitFor(0);
    EXPECT_FALSE(timer->Cancel({}));
    // No tick has passed yet, so the wait hasn't begun and can't be cancelled.
    EXPECT_FALSE(timer->Cancel(early));
    // Both waits are due in the same tick. The handler of the first cancels the second before its
    // turn, so `late` stays pending for good.
    early.Done([&] { EXPECT_TRUE(timer->Cancel(late)) << "in the frame in which it is due"; });
    Step(5);
    EXPECT_FALSE(early.IsPending());
    EXPECT_TRUE(late.IsPending());
    // Cancel() still knows the finished wait because `early` holds its promise, whereas `late` was
    // removed by the first cancellation.
    EXPECT_TRUE(timer->Cancel(early));
    EXPECT_FALSE(timer->Cancel(late));
}

TEST_F(TimeTest, AFinishedWaitIsForgottenOnceNobodyHoldsItsPromise) {
    const IPromise<> held = timer->WaitFor(0);
    timer->WaitFor(60);
    for (int i = 0; i < 100; ++i) {
        const IPromise<> wait = timer->WaitForNextFrame();
        // The handler holds the very promise it is attached to. This cycle must not count as
        // somebody holding it.
        wait.Done([wait] {});
        timer->WaitUntil([] { return true; });
    }
    Step(3);
    // What remains is `held`, finished but still referenced, and the 60-second wait, which runs on
    // although nobody kept its promise.
    EXPECT_EQ(timer->KnownWaitCount(), 2);
    EXPECT_TRUE(timer->Cancel(held));
}

TEST_F(TimeTest, TheQueueDrainsInOneTickAndSurvivesAnException) {
    std::string order;
    timer->OnUpdate.Add([&] { order += "|"; });
    timer->EnqueueForMainThread([&] { timer->EnqueueForMainThread([&] { order += "c"; }); });
    // The exception ends the queue's work for the first tick, so nothing but `|` is seen there.
    // The second tick goes on with what is left: `b`, then `c`, then `d`, which is added during
    // that same tick.
    timer->EnqueueForMainThread([] { throw Error("broken"); });
    // Joining at once fixes the place of this entry in the queue although another thread adds it.
    std::jthread([&] { timer->WaitForMainThread().Done([&] { order += "b"; }); }).join();
    timer->EnqueueForMainThread([&] { timer->EnqueueForMainThread([&] { order += "d"; }); });
    Step(2);
    EXPECT_EQ(order, "||bcd");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(TimeTest, AnOverwrittenHandleLeavesItsRoutineRunning) {
    int first = 0, second = 0;
    RoutineHandle handle;
    const Ref<ICoroutineManager> routines = Get<ICoroutineManager>();
    routines->Stop(handle);
    routines->Begin(CountFrames(&first), handle);
    // The handle now refers to the second routine, so Stop() no longer reaches the first. That one
    // counts 1 at its start and 2 more in the steps.
    routines->Begin(CountFrames(&second), handle);
    routines->Stop(handle);
    Step(2);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(second, 1);
}

TEST_F(TimeTest, ServerTimePublishesEachSecondOnce) {
    const Ref<IServerTime> time = Get<IServerTime>();
    const auto start = static_cast<std::int64_t>(StartTime);
    std::vector<std::int64_t> seen;
    time->Now().OnValueChanged.Add([&](std::int64_t now) { seen.push_back(now - start); });
    StepSeconds(2.5);
    // The clock jumps from 2.5 to 12.5 seconds. The seconds between are not made up for: 12
    // follows 2, and 3612 - 12 leaves 3600.
    GetClock().Sleep(10);
    EXPECT_EQ(time->GetSecondsLeft(start + 3612), 3600);
    // Subtracting the current time from this deadline would overflow; a deadline in the past has
    // to give 0.
    EXPECT_EQ(time->GetSecondsLeft(std::numeric_limits<std::int64_t>::min()), 0);
    EXPECT_THAT(seen, ElementsAre(1, 2, 12));
}

} // namespace
} // namespace Testing
