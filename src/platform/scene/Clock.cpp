/*
 * Moves game time on by frames and lets physics follow in fixed steps. BeginFrame adds the scaled
 * length of a frame to `time`, and BeginStep then has to be called until it returns false, which
 * also ends the step's own view of time.
 */
#include "platform/scene/Clock.h"

#include "platform/base/Math.h"

#include <cmath>

namespace Platform {

using Duration = std::chrono::duration<double>;

Clock::Clock(std::optional<double> virtualStart) : virtualStart(virtualStart) {}

float Clock::StepFraction() const {
    // BeginStep may start a step a hair early, which would make this negative.
    return Clamp01(static_cast<float>((time - FixedTime()) / StepTime));
}

double Clock::RealTime() const {
    if (IsVirtual())
        return virtualElapsed;
    return Duration(std::chrono::steady_clock::now() - realStart).count();
}

double Clock::UnixTime() const {
    if (IsVirtual())
        return *virtualStart + virtualElapsed;
    return Duration(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::int64_t Clock::UnixSeconds() const {
    return Saturate<std::int64_t>(std::floor(UnixTime()));
}

void Clock::Sleep(double seconds) {
    virtualElapsed += seconds;
}

void Clock::BeginFrame(bool paused) {
    if (IsVirtual())
        Sleep(VirtualFrameTime);
    unscaledTime = RealTime();
    const double measured = unscaledTime - std::exchange(lastFrameStart, unscaledTime);
    // After a stall of 2 s the game moves on by 1/3 s at normal speed, about 16 steps, while
    // `unscaledTime` gets the full 2.
    const double elapsed = IsVirtual() ? VirtualFrameTime : std::min(measured, LongestFrame);

    unscaledDeltaTime = static_cast<float>(elapsed);
    frameScale = paused ? 0 : timeScale;
    time += elapsed * frameScale;
    if (!paused)
        ++frames;
}

bool Clock::BeginStep() {
    inStep = HasReached(time, FixedTime() + StepTime);
    if (inStep)
        ++steps;
    return inStep;
}

} // namespace Platform
