#pragma once

#include "platform/graphics/pictures/Texture.h"
#include "platform/scene/Component.h"

namespace Platform {

/// What a camera shows where it sees nothing.
enum class CameraClear {
    /// The environment's sky; the background colour when there is no environment.
    Sky,
    Color,
    /// Whatever the cameras of lower depth drew.
    Nothing
};

/// Draws the world as seen along its object's z axis. Screen positions are pixels from the top
/// left corner.
class Camera final : public Component {
public:
    static void Describe(TypeBuilder<Camera>& type);

    /// The running camera tagged "MainCamera", or else the first that shows any layer on screen.
    static Ref<Camera> Main();

    /// Vertical, in degrees.
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees) { fieldOfView = degrees; }

    /// The part of the screen that it draws to, from 0 to 1.
    const Rect& ViewRect() const { return viewRect; }
    void SetViewRect(const Rect& rect) { viewRect = rect; }
    /// The same in whole pixels; all of the texture for a camera that has one.
    Rect PixelRect() const;

    /// Cameras draw in rising order of depth.
    int Depth() const { return depth; }
    void SetDepth(int newDepth) { depth = newDepth; }

    CameraClear Clear() const { return clear; }
    void SetClear(CameraClear newClear) { clear = newClear; }
    /// In a texture it may be transparent.
    Color Background() const { return background; }
    void SetBackground(Color color) { background = color; }

    bool Sees(int layer) const;
    void SetLayers(std::vector<int> newLayers) { layers = std::move(newLayers); }

    /// With a size in pixels it draws into a texture of its own instead of the screen.
    void SetTextureSize(Vector2 size);
    /// That texture, for a widget to show. Empty for a camera that draws to the screen.
    Ref<Texture> Output();

    /// From the camera's own space to clip space.
    Matrix4 Projection() const;
    /// x and y are pixels; z is the distance in front of the camera, negative behind it.
    Vector3 WorldToScreen(Vector3 point) const;
    /// The point seen at `pixel` that lies `distance` in front of the camera.
    Vector3 ScreenToWorld(Vector2 pixel, float distance) const;
    /// Likewise, with x and y from 0 to 1 across the camera's view.
    Vector3 WorldToViewport(Vector3 point) const;
    Vector3 ViewportToWorld(Vector2 point, float distance) const;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    bool HasTexture() const { return textureSize.x >= 1 && textureSize.y >= 1; }
    /// Half the width and height of what it sees one metre ahead.
    Vector2 HalfExtent() const;

    float fieldOfView = 70, nearPlane = 0.3f, farPlane = 1000;
    Rect viewRect{{0, 0}, {1, 1}};
    int depth = 0;
    CameraClear clear = CameraClear::Sky;
    Color background{0, 0, 0, 1};
    std::vector<int> layers{0};
    Vector2 textureSize{0};

    std::unique_ptr<Texture> output;
};

} // namespace Platform
