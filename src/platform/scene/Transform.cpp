/*
 * Keeps a local pose and works out the world pose only when it is asked for. Setters write the
 * local pose and mark the object and its descendants stale; readers go through InWorld, which
 * climbs to the parent, recomputes and clears the mark.
 */
#include "platform/scene/Transform.h"

#include "platform/scene/SceneObject.h"

namespace Platform {

void Transform::SetLocalPosition(Vector3 position) {
    local.position = position;
    Invalidate();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    local.rotation = rotation;
    Invalidate();
}

void Transform::SetLocalScale(Vector3 scale) {
    local.scale = scale;
    Invalidate();
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(Parent() ? Parent()->ToLocal(position) : position);
}

void Transform::SetRotation(const Quaternion& rotation) {
    SetLocalRotation(Parent() ? glm::conjugate(Parent()->Rotation()) * rotation : rotation);
}

Vector3 Transform::ToWorld(Vector3 localPoint) const {
    const Pose& pose = InWorld();
    return pose.position + pose.rotation * (pose.scale * localPoint);
}

Vector3 Transform::ToLocal(Vector3 worldPoint) const {
    const Pose& pose = InWorld();
    Vector3 point = glm::conjugate(pose.rotation) * (worldPoint - pose.position);
    // An axis scaled to 0 has lost its coordinate, so it gives 0 instead of a division by zero.
    for (int axis = 0; axis < 3; ++axis)
        point[axis] = pose.scale[axis] == 0 ? 0 : point[axis] / pose.scale[axis];
    return point;
}

Matrix4 Transform::LocalToWorld() const {
    const Pose& pose = InWorld();
    Matrix4 matrix = glm::mat4_cast(pose.rotation);
    for (int axis = 0; axis < 3; ++axis)
        matrix[axis] *= pose.scale[axis];
    matrix[3] = Vector4(pose.position, 1);
    return matrix;
}

std::uint32_t Transform::Version() const {
    // Brings the pose up to date first, since the count moves only when a stale pose is
    // recomputed.
    InWorld();
    return version;
}

const Transform* Transform::Parent() const {
    return owner.parent ? &owner.parent->GetTransform() : nullptr;
}

const Transform::Pose& Transform::InWorld() const {
    if (!std::exchange(stale, false))
        return world;
    ++version;
    const Transform* parent = Parent();
    if (!parent)
        return world = local;
    return world = {parent->ToWorld(local.position), parent->Rotation() * local.rotation,
                    parent->Scale() * local.scale};
}

void Transform::Invalidate() {
    // Descendants of a stale object are stale already, so the walk can stop here. InWorld keeps
    // that true: recomputing a child refreshes its parents too.
    if (std::exchange(stale, true))
        return;
    for (const auto& child : owner.Children())
        child->GetTransform().Invalidate();
}

} // namespace Platform
