#pragma once

#include "platform/base/Math.h"
#include "platform/base/Object.h"

/// Any running component may implement these. An event goes to the nearest object, at or above the
/// graphic that is hit, that has a handler for it. Down, up, exit and click count as one kind: they
/// all go to the object that took the press.
namespace Platform {

/// In pixels from the top left of the screen.
struct PointerEvent {
    Vector2 position{0};
    Vector2 pressPosition{0};
    /// In notches; positive away from the user.
    float wheel = 0;
};

class IPointerDownHandler : public virtual Object {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

class IPointerUpHandler : public virtual Object {
public:
    /// The press has ended: by a release anywhere, or because a drag above has taken it over.
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

class IPointerExitHandler : public virtual Object {
public:
    /// The pointer has left the object while pressing it.
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

class IPointerClickHandler : public virtual Object {
public:
    /// After OnPointerUp, when the release is over the object that was pressed.
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class IDragHandler : public virtual Object {
public:
    /// At the press, which may never become a drag.
    virtual void OnGrab(const PointerEvent&) {}
    /// At each move, once the pointer has gone further than a tap wobbles.
    virtual void OnDrag(const PointerEvent& event) = 0;
    /// At the release that follows OnGrab.
    virtual void OnLetGo(const PointerEvent&) {}
};

class IScrollHandler : public virtual Object {
public:
    virtual void OnScroll(const PointerEvent& event) = 0;
};

} // namespace Platform
