#pragma once

#include "platform/scene/Component.h"

namespace Platform {
class Camera;
}

/// Widens the view on a long screen. It adjusts the camera on its object, or else the main one,
/// once, when it is created.
class AspectHelper final : public Platform::Component {
public:
    static void Describe(Platform::TypeBuilder<AspectHelper>& type);

    void SetCamera();

private:
    void WhenCreated() override;

    /// The screen's long side over its short one, and the fields of view that go with them.
    float m_MinAspect = 1.77778f, m_MaxAspect = 2.16425f;
    int m_MinFov = 70, m_MaxFov = 81;

    Platform::Ref<Platform::Camera> m_Camera;
};

/// Holds a camera, found likewise, to one aspect ratio, between black bars. The class remembers the
/// settings of the one created last. Lengths are pixels.
class AspectUtilityEnhanced final : public Platform::Component {
public:
    static void Describe(Platform::TypeBuilder<AspectUtilityEnhanced>& type);

    /// Fits the view to the screen as it is now.
    static void SetCamera();

    /// The part of the screen that the camera draws to.
    static Platform::Rect screenRect();
    static int screenWidth() { return static_cast<int>(screenRect().Size().x); }
    static int screenHeight() { return static_cast<int>(screenRect().Size().y); }
    static int xOffset() { return static_cast<int>(screenRect().min.x); }
    static int yOffset() { return static_cast<int>(screenRect().min.y); }
    /// The pointer, from that part's corner.
    static Platform::Vector2 mousePosition();
    /// The pointer, held inside that part.
    static Platform::Vector2 guiMousePosition();

private:
    void WhenCreated() override;

    bool landscapeModeOnly = true;
    float wantedAspectRatio = 1.5f;
};
