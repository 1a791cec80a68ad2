#pragma once

#include "game/common/Namespace.h"
#include "platform/scene/Component.h"
#include "platform/scene/assets/Asset.h"

/// A label that configuration assets share by referring to the same file.
class Tag final : public Platform::Asset {
public:
    static void Describe(Platform::TypeBuilder<Tag>& type) { type.Base<Asset>(); }

    Tag();

    /// A number that no other tag has, in decimal. It may differ from one start to the next.
    std::string Name() const { return std::to_string(instanceId); }
    int InstanceId() const { return instanceId; }

private:
    const int instanceId;
};

struct DeviceTimePluginWrapper {
    /// No device tells it, so always -1.
    static std::int64_t GetDeviceUptime() { return -1; }
};

namespace Vaultrix::Scripts {

namespace utils {

/// A number above 0 that nothing else has been given since the start.
int NewInstanceId();

/// Unix time.
std::int64_t GetDateTimeTimestamp_sec();
/// Unix minutes by way of a float, as saved stamps were made: it moves in steps of 128 seconds.
int GetDateTimeTimestamp_min();
/// As 32 lower-case hexadecimal digits.
std::string Md5Sum(std::string_view text);

/// The angle of `v` from the x axis, less `shift`.
float AngeFromVec2(Vector2 v, float shift);
/// How far a wheel turns in rolling that distance.
float Distance2Rotation_deg(float distance, float radius);
Vector2 RandomPointInBox(Vector2 center, Vector2 size);
Vector3 RandomPointInBox(Vector3 center, Vector3 size);
/// The nearest point of the plane z = 0 that the main camera sees.
Vector2 RestrictToViewportSpace(Vector2 point);

} // namespace utils

namespace TransformEx {

/// Destroys every child.
void Clear(const SceneObject& parent);
/// Makes a copy of `model` the only child, and returns it.
Ref<SceneObject> ReplaceChildren(const Ref<SceneObject>& parent, const SceneObject& model);

} // namespace TransformEx

namespace hasComponent {

template <class T>
bool HasComponent(const SceneObject& object) {
    return !!object.GetComponent<T>();
}

} // namespace hasComponent

namespace SceneObjectExtensions {

template <class T>
Ref<T> GetOrAddComponent(SceneObject& object) {
    const Ref<T> present = object.GetComponent<T>();
    return present ? present : object.AddComponent<T>();
}

} // namespace SceneObjectExtensions

/// Marks an object and does nothing.
class Loader final : public Component {
public:
    static void Describe(TypeBuilder<Loader>& type) { type.Base<Component>(); }
};

} // namespace Vaultrix::Scripts
