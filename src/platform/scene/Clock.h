#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>

namespace Platform {

/// All of the program's time, in seconds. It follows the system's clocks, or is virtual: then each
/// frame takes exactly 1/60 s and nothing else moves it but Sleep.
class Clock {
public:
    static constexpr float FixedDeltaTime = 0.02f;
    static constexpr double VirtualFrameTime = 1.0 / 60;

    /// Virtual, and starting at that Unix time, when one is given.
    explicit Clock(std::optional<double> virtualStart);

    /// Scaled game time at the start of this frame or, inside a physics step, of that step.
    double Time() const { return inStep ? FixedTime() : time; }
    /// The scaled length of this frame or, inside a physics step, of a step.
    float DeltaTime() const { return inStep ? FixedDeltaTime : unscaledDeltaTime * frameScale; }
    double FixedTime() const { return static_cast<double>(steps) * StepTime; }
    /// How far this frame lies between the last physics step and the next, from 0 to 1.
    float StepFraction() const;

    /// RealTime at the start of this frame.
    double UnscaledTime() const { return unscaledTime; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime; }
    std::int64_t FrameCount() const { return frames; }

    float TimeScale() const { return timeScale; }
    /// Counts from the next frame.
    void SetTimeScale(float scale) { timeScale = scale > 0 ? scale : 0; }

    /// Since the engine started, pauses included. Any thread may read it.
    double RealTime() const;
    /// The wall clock. Any thread may read it.
    double UnixTime() const;
    std::int64_t UnixSeconds() const;

    bool IsVirtual() const { return virtualStart.has_value(); }
    /// Moves a virtual clock's real time and wall clock on, with no frames.
    void Sleep(double seconds);

private:
    friend class Engine;

    static constexpr double StepTime = 0.02;
    static constexpr double LongestFrame = 1.0 / 3;

    void BeginFrame(bool paused);
    /// False when no more steps are due in this frame.
    bool BeginStep();
    /// Keeps the time spent in a pause out of the next frame.
    void Resume() { lastFrameStart = RealTime(); }

    const std::optional<double> virtualStart;
    const std::chrono::steady_clock::time_point realStart = std::chrono::steady_clock::now();
    std::atomic<double> virtualElapsed = 0;

    double time = 0, unscaledTime = 0, lastFrameStart = 0;
    float unscaledDeltaTime = 0, timeScale = 1, frameScale = 1;
    std::int64_t frames = 0, steps = 0;
    bool inStep = false;
};

/// Whether `now` has reached `due`, forgiving the rounding of sums of frame times.
inline bool HasReached(double now, double due) {
    return now >= due - 1e-6;
}

} // namespace Platform
