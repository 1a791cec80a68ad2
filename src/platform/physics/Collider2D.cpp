/*
 * Answers which flat areas hold a given point. Enabled colliders sit in one shared list, which the
 * query walks in order. The base class turns the world point into the object's own space and takes
 * off the offset, and the derived shapes then test it against a plain rectangle or circle.
 */
#include "platform/physics/Collider2D.h"

namespace Platform {
namespace {

struct RunningColliders2D {
    std::vector<Ref<Collider2D>> all;
};

} // namespace

void Collider2D::Describe(TypeBuilder<Collider2D>& type) {
    type.Base<Component>().Field("offset", &Collider2D::offset);
}

std::span<Ref<Collider2D>> Collider2D::OverlapPoint(Vector2 point,
                                                    std::span<Ref<Collider2D>> results) {
    std::size_t count = 0;
    for (const Ref<Collider2D>& collider : Service<RunningColliders2D>().all) {
        // Once the results are full, the remaining colliders are passed over without a test.
        if (count < results.size() && collider->Contains(point))
            results[count++] = collider;
    }
    return results.first(count);
}

bool Collider2D::Contains(Vector2 point) const {
    const Transform& transform = GetTransform();
    // An object flattened to nothing on either axis holds no point, and its scale could not be
    // undone to find a local one.
    if (transform.Scale().x == 0 || transform.Scale().y == 0)
        return false;
    // The point borrows the object's own z, so depth does not shift it when the object is tilted
    // or scaled.
    return ContainsLocal(Vector2(transform.ToLocal({point, transform.Position().z})) - offset);
}

void Collider2D::WhenEnabled() {
    Service<RunningColliders2D>().all.push_back(this);
}

void Collider2D::WhenDisabled() {
    std::erase(Service<RunningColliders2D>().all, Ref<Collider2D>(this));
}

void BoxCollider2D::Describe(TypeBuilder<BoxCollider2D>& type) {
    type.Base<Collider2D>().Field("size", &BoxCollider2D::size);
}

bool BoxCollider2D::ContainsLocal(Vector2 point) const {
    return Rect{-size / 2.f, size / 2.f}.Contains(point);
}

void CircleCollider2D::Describe(TypeBuilder<CircleCollider2D>& type) {
    type.Base<Collider2D>().Field("radius", &CircleCollider2D::radius);
}

bool CircleCollider2D::ContainsLocal(Vector2 point) const {
    // A point on the rim counts. As the test is made in local space, uneven scale turns the circle
    // into an ellipse in the world.
    return glm::length(point) <= radius;
}

} // namespace Platform
