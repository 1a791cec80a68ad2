/*
 * Turns queued events into one frame's view of the input: BeginFrame moves the front of the queue
 * into the frame's list and updates the pointer on the way, and the queries scan that list.
 */
#include "platform/scene/Input.h"

#include <algorithm>

namespace Platform {

using Kind = InputEvent::Kind;

bool Input::WasKeyPressed(Key key) const {
    return std::ranges::any_of(events, [key](const InputEvent& event) {
        return event.kind == Kind::KeyDown && event.key == key;
    });
}

bool Input::Saw(Kind kind) const {
    return std::ranges::find(events, kind, &InputEvent::kind) != events.end();
}

void Input::BeginFrame() {
    events.clear();
    bool pointerChanged = false;
    for (InputEvent& event : queued) {
        const bool isChange = event.kind == Kind::PointerDown || event.kind == Kind::PointerUp;
        if (isChange && std::exchange(pointerChanged, true))
            break;
        if (isChange)
            pointerDown = event.kind == Kind::PointerDown;
        if (isChange || event.kind == Kind::PointerMove)
            pointerPosition = event.position;
        events.push_back(std::move(event));
    }
    // Of a queued down, move and up, this frame takes the first two; the up and whatever follows
    // it stay queued, in order.
    queued.erase(queued.begin(), queued.begin() + std::ssize(events));
}

} // namespace Platform
