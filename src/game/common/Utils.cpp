/*
 * Supplies small helpers for time, hashing, angles, random points and scene children, plus the one
 * shared counter from which each Tag draws its number on construction.
 */
#include "game/common/Utils.h"

#include "platform/base/Crypto.h"
#include "platform/graphics/Camera.h"

namespace {

struct InstanceIds {
    int last = 0;
};

} // namespace

Tag::Tag() : instanceId(Vaultrix::Scripts::utils::NewInstanceId()) {}

namespace Vaultrix::Scripts {

namespace utils {

int NewInstanceId() {
    return ++Service<InstanceIds>().last;
}

std::int64_t GetDateTimeTimestamp_sec() {
    return GetClock().UnixSeconds();
}

int GetDateTimeTimestamp_min() {
    // The cast to float drops the low bits: seconds 1,700,000,000 to 1,700,000,063 all become the
    // same number. Stamps that are compared must come through the same cast.
    return FloorToInt(static_cast<float>(GetDateTimeTimestamp_sec()) / 60.0);
}

std::string Md5Sum(std::string_view text) {
    return Crypto::ToHex(Crypto::Md5(text));
}

float AngeFromVec2(Vector2 v, float shift) {
    return glm::degrees(std::atan2(v.y, v.x)) - shift;
}

float Distance2Rotation_deg(float distance, float radius) {
    return glm::degrees(distance / radius);
}

Vector2 RandomPointInBox(Vector2 center, Vector2 size) {
    // Taking 0.5 off centres the draw: a Value of 0.25 with a size of 4 lands 1 below the centre.
    return center + (Vector2{GetRandom().Value(), GetRandom().Value()} - 0.5f) * size;
}

Vector3 RandomPointInBox(Vector3 center, Vector3 size) {
    const Vector2 across = RandomPointInBox(Vector2(center), Vector2(size));
    return {across, center.z + (GetRandom().Value() - 0.5f) * size.z};
}

Vector2 RestrictToViewportSpace(Vector2 point) {
    const Ref<Camera> camera = Camera::Main();
    const Vector3 seen = camera->WorldToViewport({point, 0});
    // The depth seen.z is handed back, so that the clamped point keeps its distance from the
    // camera.
    return camera->ViewportToWorld({Clamp01(seen.x), Clamp01(seen.y)}, seen.z);
}

} // namespace utils

namespace TransformEx {

void Clear(const SceneObject& parent) {
    for (const auto& child : parent.Children())
        child->Destroy();
}

Ref<SceneObject> ReplaceChildren(const Ref<SceneObject>& parent, const SceneObject& model) {
    // The old children go first, or the new copy would be destroyed with them.
    Clear(*parent);
    return model.Clone(parent);
}

} // namespace TransformEx

} // namespace Vaultrix::Scripts
