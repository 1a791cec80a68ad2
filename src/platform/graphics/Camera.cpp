/*
 * Turns a camera's settings into a pixel area, a projection and conversions between world,
 * viewport and screen positions. PixelRect decides the area and HalfExtent derives the view's
 * slopes from its shape; the projection and the conversions rest on these, so that they agree. An
 * enabled camera stands in the Graphics service's list, which Main searches.
 */
#include "platform/graphics/Camera.h"

#include "platform/graphics/Graphics.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Platform {

void Camera::Describe(TypeBuilder<Camera>& type) {
    type.Base<Component>()
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearPlane", &Camera::nearPlane)
        .Field("farPlane", &Camera::farPlane)
        .Field("viewRect", &Camera::viewRect)
        .Field("depth", &Camera::depth)
        .Field("clear", &Camera::clear)
        .Field("background", &Camera::background)
        .Field("layers", &Camera::layers)
        .Field("textureSize", &Camera::textureSize);
}

Ref<Camera> Camera::Main() {
    Camera* first = nullptr;
    for (Camera* camera : Service<Graphics>().cameras) {
        if (camera->Owner().Tag() == "MainCamera")
            return camera;
        // The fallback is the first in order of enabling. The search goes on after it, since a
        // tagged camera may come later.
        if (!first && !camera->HasTexture() && !camera->layers.empty())
            first = camera;
    }
    return first;
}

void Camera::WhenEnabled() {
    Service<Graphics>().cameras.push_back(this);
}

void Camera::WhenDisabled() {
    std::erase(Service<Graphics>().cameras, this);
}

Rect Camera::PixelRect() const {
    if (HasTexture())
        return {{0, 0}, glm::min(glm::floor(textureSize), Vector2(Bitmap::LargestSide))};
    const auto toPixels = [](Vector2 corner) {
        return glm::round(glm::clamp(corner, 0.f, 1.f) * GetScreen().Size());
    };
    // Rounds the corners and not the size, so that views sharing an edge leave no gap. An inverted
    // rect becomes an empty one.
    return {toPixels(viewRect.min), toPixels(glm::max(viewRect.min, viewRect.max))};
}

bool Camera::Sees(int layer) const {
    return std::ranges::find(layers, layer) != layers.end();
}

void Camera::SetTextureSize(Vector2 size) {
    // Only a real change of size drops the texture; Output makes the next one on demand.
    if (std::exchange(textureSize, size) != size)
        output.reset();
}

Ref<Texture> Camera::Output() {
    if (!output && HasTexture()) {
        const glm::ivec2 size(PixelRect().Size());
        output = Texture::RenderTarget(size.x, size.y);
    }
    return output.get();
}

Vector2 Camera::HalfExtent() const {
    // Sides of at least 1 keep the division defined for an empty area. At 90 degrees, 1600 by 900
    // pixels give about (1.78, 1).
    const Vector2 size = glm::max(PixelRect().Size(), Vector2(1));
    return std::tan(glm::radians(std::clamp(fieldOfView, 1.f, 179.f)) / 2) * size / size.y;
}

Matrix4 Camera::Projection() const {
    const Vector2 half = HalfExtent() * nearPlane;
    return glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
}

Vector3 Camera::WorldToViewport(Vector3 point) const {
    const Transform& eye = GetTransform();
    const Vector3 local = glm::inverse(eye.Rotation()) * (point - eye.Position());
    // y flips because viewport y grows downwards. A point with z = 0 has no slope, so it lands in
    // the middle of the view.
    const Vector2 slope = local.z == 0 ? Vector2(0) : Vector2(local.x, -local.y) / local.z;
    return {(slope / HalfExtent() + 1.f) / 2.f, local.z};
}

Vector3 Camera::ViewportToWorld(Vector2 point, float distance) const {
    const Vector2 slope = (point * 2.f - 1.f) * HalfExtent();
    const Transform& eye = GetTransform();
    // The distance counts along the camera's forward axis and not along the slanted ray, which
    // makes this the inverse of WorldToViewport.
    return eye.Position() + eye.Rotation() * Vector3(slope.x, -slope.y, 1) * distance;
}

Vector3 Camera::WorldToScreen(Vector3 point) const {
    const Rect area = PixelRect();
    const Vector3 inView = WorldToViewport(point);
    return {area.min + Vector2(inView) * area.Size(), inView.z};
}

Vector3 Camera::ScreenToWorld(Vector2 pixel, float distance) const {
    const Rect area = PixelRect();
    return ViewportToWorld((pixel - area.min) / glm::max(area.Size(), Vector2(1)), distance);
}

} // namespace Platform
