/*
 * Runs coroutines as stacks of nested routines. Start and the two resume passes lead to Resume,
 * which runs a stack until it waits, ends or fails, and BeginWait then records what it waits for.
 * Stopping only sets a flag, because the routine may be the one that is running; Sweep frees the
 * flagged ones later. Handles hold weak pointers, so they do not delay that.
 */
#include "platform/scene/Routine.h"

#include "platform/scene/Clock.h"
#include "platform/scene/Component.h"

#include <algorithm>

namespace Platform {

struct RunningRoutine {
    const Component* owner;
    /// The started routine, then the one that it awaits, and so on.
    std::vector<Routine> stack;
    Wait::Kind waitingFor = Wait::Kind::NextFrame;
    std::int64_t waitingSinceFrame = 0;
    double due = 0;
    bool ended = false;
};

bool RoutineHandle::IsRunning() const {
    const auto running = routine.lock();
    return running && !running->ended;
}

void RoutineHandle::Stop() const {
    if (const auto running = routine.lock())
        running->ended = true;
}

RoutineHandle RoutineScheduler::Start(const Component& owner, Routine routine) {
    if (!routine.handle)
        throw ArgumentNullError("routine");
    // It is listed before it runs, so that StopAllOf can reach it from inside. This copy of the
    // pointer stays valid if the routine starts others and the list grows.
    const auto running = routines.emplace_back(new RunningRoutine{&owner});
    running->stack.push_back(std::move(routine));
    Resume(*running);
    return RoutineHandle(running);
}

void RoutineScheduler::StopAllOf(const Component& owner) {
    for (const auto& routine : routines)
        routine->ended |= routine->owner == &owner;
}

void RoutineScheduler::StopThoseOfInactiveObjects() {
    // Ended ones are passed over before their owner is read, as a routine does not keep its owner
    // alive.
    for (const auto& routine : routines)
        routine->ended = routine->ended || !routine->owner->Owner().IsActive();
}

void RoutineScheduler::ResumeDue() {
    ResumeIf([](const RunningRoutine& routine, const Clock& clock) {
        const bool isReal = routine.waitingFor == Wait::Kind::RealSeconds;
        // The frame test holds back even a wait of 0 seconds: begun in frame 10, it resumes in
        // frame 11 at the earliest.
        return routine.waitingFor != Wait::Kind::EndOfFrame &&
               routine.waitingSinceFrame < clock.FrameCount() &&
               HasReached(isReal ? clock.RealTime() : clock.Time(), routine.due);
    });
}

void RoutineScheduler::ResumeAtEndOfFrame() {
    ResumeIf([](const RunningRoutine& routine, const Clock&) {
        return routine.waitingFor == Wait::Kind::EndOfFrame;
    });
}

void RoutineScheduler::Sweep() {
    // Freeing a routine runs the destructors of its locals, so the list is put in order first.
    const auto ended = std::stable_partition(routines.begin(), routines.end(),
                                             [](const auto& routine) { return !routine->ended; });
    // These copies keep the coroutines alive past the erase and release them on return. The
    // partition is stable because routines resume in the order of the list.
    const std::vector freed(ended, routines.end());
    routines.erase(ended, routines.end());
}

int RoutineScheduler::Count() const {
    return static_cast<int>(std::ranges::count(routines, false, &RunningRoutine::ended));
}

void RoutineScheduler::ResumeIf(bool (*isDue)(const RunningRoutine&, const Clock&)) {
    // The count is fixed beforehand: routines started during the pass have already run to their
    // first wait. Indexing survives growth of the list.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        if (RunningRoutine& routine = *routines[i]; !routine.ended && isDue(routine, clock))
            Resume(routine);
    }
}

void RoutineScheduler::Resume(RunningRoutine& routine) {
    while (!routine.ended) {
        const auto handle = routine.stack.back().handle;
        handle.resume();
        Routine::promise_type& state = handle.promise();
        // Tested before done(), which is also true after an exception. A failure in an awaited
        // routine ends the whole stack; the routines that await it are not resumed and cannot
        // catch it.
        if (state.failure) {
            routine.ended = true;
            Log::Guard([&] { std::rethrow_exception(state.failure); });
        } else if (handle.done()) {
            routine.stack.pop_back();
            routine.ended |= routine.stack.empty();
        } else if (state.inner.handle) {
            // When A awaits B the stack becomes A, B and the loop runs B at once. When B is done
            // it is popped, and A goes on in the same call. The move empties `inner`, so B is not
            // pushed again.
            routine.stack.push_back(std::move(state.inner));
        } else {
            return BeginWait(routine, state.wait);
        }
    }
}

void RoutineScheduler::BeginWait(RunningRoutine& routine, Wait wait) const {
    // `due` is on the clock that ResumeDue will compare it with: RealSeconds(2) at real time 10 is
    // due at real time 12.
    const double now = wait.kind == Wait::Kind::RealSeconds ? clock.RealTime() : clock.Time();
    routine.waitingFor = wait.kind;
    routine.waitingSinceFrame = clock.FrameCount();
    routine.due = now + wait.seconds;
}

} // namespace Platform
