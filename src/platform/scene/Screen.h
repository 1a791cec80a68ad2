#pragma once

#include "platform/base/Math.h"

namespace Platform {

/// What the host says of the display, and what the application asks of it.
struct Screen {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSleepSetting = -2;

    /// In pixels.
    int width = 540, height = 960;
    /// Pixels along each edge that a notch or a system bar covers.
    struct Insets {
        float left = 0, top = 0, right = 0, bottom = 0;
    } unsafe;

    int targetFrameRate = 60;
    int sleepTimeout = SystemSleepSetting;

    Vector2 Size() const { return {width, height}; }
    float Aspect() const { return Size().x / Size().y; }
    bool IsLandscape() const { return width > height; }
};

} // namespace Platform
