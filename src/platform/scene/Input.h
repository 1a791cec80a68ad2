#pragma once

#include "platform/base/Math.h"

#include <span>
#include <string>
#include <vector>

namespace Platform {

/// Escape is also a phone's back key.
enum class Key { Escape, Return, Backspace };

struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, Text };

    Kind kind;
    /// Of the pointer, in pixels from the top left.
    Vector2 position{0};
    /// In notches; positive away from the user.
    float wheel = 0;
    Key key = Key::Escape;
    std::string text;
};

/// The one pointer (a mouse or the first finger) and the keyboard, as this frame sees them.
class Input {
public:
    /// Queues an event for the next frame.
    void Push(InputEvent event) { queued.push_back(std::move(event)); }

    /// This frame's events, in order.
    std::span<const InputEvent> Events() const { return events; }

    /// In pixels from the top left.
    Vector2 PointerPosition() const { return pointerPosition; }
    bool IsPointerDown() const { return pointerDown; }
    bool WasPointerPressed() const { return Saw(InputEvent::Kind::PointerDown); }
    bool WasPointerReleased() const { return Saw(InputEvent::Kind::PointerUp); }
    bool WasKeyPressed(Key key) const;

private:
    friend class Engine;

    /// Takes the queued events, but the pointer goes down or up only once a frame: the rest of a
    /// very quick tap waits for the next one, so that every press is seen held.
    void BeginFrame();
    bool Saw(InputEvent::Kind kind) const;

    std::vector<InputEvent> queued, events;
    Vector2 pointerPosition{0};
    bool pointerDown = false;
};

} // namespace Platform
