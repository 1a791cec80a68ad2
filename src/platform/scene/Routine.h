#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

namespace Platform {

class Clock;
class Component;

/// What a routine can wait for. Every wait but EndOfFrame lasts until a later frame at least.
struct Wait {
    enum class Kind { NextFrame, Seconds, RealSeconds, EndOfFrame };

    Kind kind = Kind::NextFrame;
    float seconds = 0;
};

inline Wait NextFrame() {
    return {};
}

/// Of scaled time.
inline Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}

inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}

/// Until this frame has been drawn.
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

/// A coroutine that a component runs across frames; see Component::StartRoutine. It can `co_await`
/// a Wait or another Routine. It must take its arguments by value and must not be a capturing
/// lambda: neither references nor captures survive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Routine() {
        if (handle)
            handle.destroy();
    }

private:
    friend class RoutineScheduler;

    explicit Routine(std::coroutine_handle<promise_type> handle) : handle(handle) {}

    std::coroutine_handle<promise_type> handle;
};

struct Routine::promise_type {
    Routine get_return_object() {
        return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::suspend_always await_transform(Wait next) {
        wait = next;
        return {};
    }
    std::suspend_always await_transform(Routine next) {
        inner = std::move(next);
        return {};
    }

    Wait wait;
    Routine inner;
    std::exception_ptr failure;
};

struct RunningRoutine;

/// Names a started routine without keeping it going.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    /// Does nothing when the routine has ended. One that stops itself runs on to its next wait.
    void Stop() const;

private:
    friend class RoutineScheduler;

    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine(std::move(routine)) {}

    std::weak_ptr<RunningRoutine> routine;
};

/// The world's routines, resumed in the order in which they were started.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Clock& clock) : clock(clock) {}

    RoutineHandle Start(const Component& owner, Routine routine);
    void StopAllOf(const Component& owner);
    void StopThoseOfInactiveObjects();

    void ResumeDue();
    void ResumeAtEndOfFrame();
    /// Frees those that have ended. Must not be called from a routine.
    void Sweep();

    int Count() const;

private:
    void ResumeIf(bool (*isDue)(const RunningRoutine&, const Clock&));
    void Resume(RunningRoutine& routine);
    void BeginWait(RunningRoutine& routine, Wait wait) const;

    const Clock& clock;
    std::vector<std::shared_ptr<RunningRoutine>> routines;
};

} // namespace Platform
