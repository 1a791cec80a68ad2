/*
 * Finds the pairs of colliders in contact and turns the difference from the last time into
 * messages. Find moves the old list to `previous` and fills `current`; Report only compares them.
 * Calling Report twice after one Find would send the messages again.
 */
#include "platform/physics/TriggerContacts.h"

#include "platform/physics/Rigidbody.h"

namespace Platform {
namespace {

using Message = void (ITriggerListener::*)(BoxCollider&);

/// They touch now, or one has passed right through the other.
bool AreInContact(const Shape& one, const Shape& other) {
    if (one.box.Touches(other.box))
        return true;
    // A fast body can end clear of what it crossed. A fraction of 0 is a touch at the start only,
    // which is over.
    const std::optional<Box::Hit> hit = one.SweepAgainst(other);
    return hit && hit->fraction > 0;
}

void Tell(const SceneObject& object, Message message, BoxCollider& other) {
    for (const Ref<ITriggerListener>& listener : object.GetComponents<ITriggerListener>()) {
        if (listener.As<Component>()->IsRunning())
            Log::Guard([&] { (*listener.*message)(other); });
    }
}

void Tell(const BoxCollider& collider, Message message, BoxCollider& other) {
    Tell(collider.Owner(), message, other);
    const Ref<Rigidbody> body = collider.Body();
    // Without this, listeners beside both a collider and its body would hear twice.
    if (body && &body->Owner() != &collider.Owner())
        Tell(body->Owner(), message, other);
}

} // namespace

void TriggerContacts::Find(std::span<Shape* const> watchful, std::span<const Shape> shapes) {
    previous = std::exchange(current, {});
    for (const Shape* one : watchful) {
        for (const Shape& other : shapes) {
            // Pieces of scenery share an empty body, so they never pair with each other.
            if ((one->IsSolid() && other.IsSolid()) || !one->bounds.Meets(other.bounds) ||
                one->body == other.body || !AreInContact(*one, other))
                continue;
            Contact contact{one->collider, other.collider};
            // Two watchful shapes meet twice, once from each side.
            if (std::ranges::count(current, contact) == 0)
                current.push_back(std::move(contact));
        }
    }
}

void TriggerContacts::Report() const {
    const auto tellBoth = [](const Contact& contact, Message message) {
        if (!contact.one || !contact.other)
            return;
        Tell(*contact.one, message, *contact.other);
        Tell(*contact.other, message, *contact.one);
    };
    // With A and B before and B and C now, A exits first, B stays and C enters.
    for (const Contact& contact : previous) {
        if (std::ranges::count(current, contact) == 0)
            tellBoth(contact, &ITriggerListener::WhenTriggerExited);
    }
    for (const Contact& contact : current) {
        const bool isNew = std::ranges::count(previous, contact) == 0;
        tellBoth(contact, isNew ? &ITriggerListener::WhenTriggerEntered
                                : &ITriggerListener::WhenTriggerStays);
    }
}

} // namespace Platform
