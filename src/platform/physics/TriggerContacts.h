#pragma once

#include "platform/physics/Shape.h"

namespace Platform {

/// Remembers which colliders are in trigger contact, and tells their listeners.
class TriggerContacts {
public:
    /// Finds the contacts that the `watchful` ones among `shapes` have at the end of a step.
    void Find(std::span<Shape* const> watchful, std::span<const Shape> shapes);
    /// Reports the change that the last Find made. Listeners may change the scene.
    void Report() const;

private:
    struct Contact {
        Ref<BoxCollider> one, other;

        /// Whichever way round.
        bool operator==(const Contact& o) const {
            return (one == o.one && other == o.other) || (one == o.other && other == o.one);
        }
    };

    std::vector<Contact> current, previous;
};

} // namespace Platform
