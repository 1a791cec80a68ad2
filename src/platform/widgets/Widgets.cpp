/*
 * Draws the graphics of the canvases and turns each frame's input events into calls on handler
 * components. What to paint, what is hit and which texts show are answered from a DisplayList
 * built afresh from the canvases. A press is tied to its receivers when the pointer goes down;
 * moves may turn it into a drag, and the release may end it with a click. The press, the keyboard
 * focus and the note of what the latest press or release hit are the state carried between events.
 */
#include "platform/widgets/Widgets.h"

#include "platform/graphics/Graphics.h"
#include "platform/graphics/Painter.h"
#include "platform/widgets/DisplayList.h"
#include "platform/widgets/controls/InputField.h"

namespace Platform {
namespace {

/// How far a press may wander and still be a tap, in canvas units.
constexpr float DragThreshold = 10;

template <class... Handlers>
bool Handles(const Component& component) {
    // One matching handler is enough. A component that is not running counts as having none, so
    // the search in Receiver climbs past it.
    return component.IsRunning() && (... || dynamic_cast<const Handlers*>(&component));
}

/// The nearest object, at or above what is hit, with one of these handlers.
template <class... Handlers>
Ref<SceneObject> Receiver(const DisplayList::Item* hit) {
    // With no hit the loop has nothing to start from, and the result is empty.
    for (Ref<SceneObject> object = hit ? &hit->graphic->Owner() : nullptr; object;
         object = object->Parent()) {
        if (std::ranges::any_of(object->Components(),
                                [](const auto& each) { return Handles<Handlers...>(*each); }))
            return object;
    }
    return {};
}

// Any one of the three makes an object the receiver. A Toggle, which handles only clicks,
// therefore still takes the press from a button above it in the tree.
constexpr auto PressReceiver =
    Receiver<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler>;

template <class Handler>
void Send(const Ref<SceneObject>& object, void (Handler::*handle)(const PointerEvent&),
          const PointerEvent& event) {
    if (!object)
        return;
    for (const Ref<Component>& component : object->GetComponents<Component>()) {
        // Checked just before each call, so a component that an earlier handler in this loop has
        // stopped is passed over.
        if (component && Handles<Handler>(*component))
            Log::Guard([&] { (*component.As<Handler>().*handle)(event); });
    }
}

const Label* VisibleLabel(const DisplayList::Item& item) {
    const auto* label = dynamic_cast<const Label*>(item.graphic);
    return label && !label->GetText().empty() && item.IsVisible() ? label : nullptr;
}

std::string FirstText(const DisplayList& list, const SceneObject& object) {
    for (const DisplayList::Item& item : list.Items()) {
        // Items run from back to front, so the rearmost visible label within the object wins.
        if (const Label* label = VisibleLabel(item); label && label->Owner().IsWithin(object))
            return label->PlainText();
    }
    return {};
}

/// A point of `item` at which a press would go to `receiver`.
std::optional<Vector2> PointThatReaches(const DisplayList& list, const DisplayList::Item& item,
                                        const Ref<SceneObject>& receiver) {
    for (const Rect& area : item.graphic->HitAreas(item.placement.rect)) {
        const Rect onScreen = Placement{area, item.placement.toScreen}.ScreenRect();
        // Only the centre of the visible part is tried. An area 100 wide whose left half is
        // clipped away is tried at 75, not at 50.
        const Vector2 point = item.clip.Intersection(onScreen).Center();
        // Something in front may cover the point, so the hit test must lead back to the same
        // receiver.
        if (PressReceiver(list.HitTest(point)) == receiver)
            return point;
    }
    return {};
}

} // namespace

Widgets::Widgets() {
    Engine::Current().At(FramePhase::Input).Add(this, &Widgets::Dispatch);
    Service<Graphics>().overlay.Add(this, &Widgets::Paint);
}

bool Widgets::IsPointerOverWidget() const {
    // A window that has opened since the press came shields what lies behind it, too.
    return wasOverWidget.value_or(false) ||
           DisplayList(canvases).HitTest(GetInput().PointerPosition()) != nullptr;
}

bool Widgets::HasKeyboardFocus() const {
    return static_cast<bool>(focus);
}

std::vector<ReachableControl> Widgets::ReachableControls() const {
    const DisplayList list(canvases);
    std::vector<ReachableControl> controls;
    for (const DisplayList::Item& item : list.Items()) {
        const Ref<SceneObject> receiver = PressReceiver(&item);
        // An object with several graphics is listed once. If one graphic offers no point, a later
        // one with the same receiver can still supply it.
        if (!receiver || std::ranges::count(controls, receiver, &ReachableControl::object))
            continue;
        if (const std::optional<Vector2> point = PointThatReaches(list, item, receiver)) {
            const Ref<Control> control = receiver->GetComponent<Control>();
            // Both the item and the control must allow it; a receiver without a Control depends on
            // the item alone.
            controls.push_back({receiver, FirstText(list, *receiver), *point,
                                item.interactable && (!control || control->Interactable())});
        }
    }
    return controls;
}

std::vector<std::string> Widgets::VisibleTexts() const {
    const DisplayList list(canvases);
    std::vector<std::string> texts;
    for (const DisplayList::Item& item : list.Items()) {
        if (const Label* label = VisibleLabel(item))
            texts.push_back(label->PlainText());
    }
    return texts;
}

void Widgets::Paint(Painter& painter) {
    const DisplayList list(canvases);
    for (const DisplayList::Item& item : list.Items()) {
        if (!item.IsVisible())
            continue;
        painter.PushClip(item.clip);
        item.graphic->Paint(painter, item.placement, item.tint);
        painter.PopClip();
    }
}

void Widgets::Dispatch() {
    // Forgets the previous frame's hit, so that IsPointerOverWidget then goes by the current
    // pointer position alone. With several presses or releases in a frame, the last one counts.
    wasOverWidget.reset();
    for (const InputEvent& event : GetInput().Events()) {
        switch (event.kind) {
            case InputEvent::Kind::PointerDown:
                BeginPress(event.position);
                break;
            case InputEvent::Kind::PointerMove:
                MovePress(event.position);
                break;
            case InputEvent::Kind::PointerUp:
                EndPress(event.position);
                break;
            case InputEvent::Kind::Wheel:
                Scroll(event.wheel);
                break;
            case InputEvent::Kind::KeyDown:
            case InputEvent::Kind::Text:
                // While the engine is paused, keys and text are dropped, though pointer events
                // still pass through above.
                if (focus && !Engine::Current().IsPaused())
                    focus->Take(event);
                break;
        }
    }
}

Widgets::Target Widgets::TargetAt(Vector2 pixel) const {
    const DisplayList list(canvases);
    const DisplayList::Item* hit = list.HitTest(pixel);
    // A hit that is not interactable still reports a widget, but names no receivers, so nothing
    // behind it hears the event either.
    if (!hit || !hit->interactable)
        return {.isWidget = hit != nullptr};
    // Each search climbs on its own. For a button inside a scroll view, the press can go to the
    // button while drag and wheel go to the view.
    return {true, PressReceiver(hit), Receiver<IDragHandler>(hit), Receiver<IScrollHandler>(hit),
            hit->placement.canvasScale};
}

void Widgets::BeginPress(Vector2 position) {
    // A press that never saw its release is ended first, so its receivers hear of that before the
    // new ones are told anything.
    CancelPress(position);
    const Target target = TargetAt(position);
    wasOverWidget = target.isWidget;
    press = Press{position, target};
    // Pressing anything but the focused field ends its edit, before the new receivers are called.
    if (focus && target.pressed.Get() != &focus->Owner())
        focus->EndEdit();
    Send(target.dragged, &IDragHandler::OnGrab, {position, position});
    Send(target.pressed, &IPointerDownHandler::OnPointerDown, {position, position});
}

void Widgets::MovePress(Vector2 position) {
    if (!press)
        return;
    const PointerEvent event{position, press->position};
    Target& target = press->target;
    if (target.pressed) {
        const bool inside = TargetAt(position).pressed == target.pressed;
        // Tells of leaving only at the moment it happens. Coming back sends nothing, but arms the
        // check for the next exit.
        if (std::exchange(press->inside, inside) && !inside)
            Send(target.pressed, &IPointerExitHandler::OnPointerExit, event);
    }

    // Pixels become canvas units: 30 pixels at a scale of 2 are 15 units, a drag; at a scale of 4
    // they are 7.5, still a tap. Once set, dragging stays set even if the pointer returns.
    const float travelled = glm::distance(position, press->position) / target.pixelsPerUnit;
    press->dragging |= target.dragged && travelled > DragThreshold;
    if (!press->dragging)
        return;
    // When the drag belongs to another object, the pressed one is let go and forgotten, so it gets
    // no click at the release. An object that takes both, such as a slider, keeps its press.
    if (target.pressed != target.dragged)
        Send(std::exchange(target.pressed, {}), &IPointerUpHandler::OnPointerUp, event);
    Send(target.dragged, &IDragHandler::OnDrag, event);
}

void Widgets::EndPress(Vector2 position) {
    // Looked up before any handler runs, because handlers may hide or move what was hit.
    const Target under = TargetAt(position);
    wasOverWidget = under.isWidget;
    if (!press)
        return;
    // Copied because CancelPress empties `press`. The order is up, let go, then click.
    const Press ended = *press;
    CancelPress(position);
    // A click needs the release over the object that was pressed. If both are empty they match
    // too, and Send then does nothing.
    if (ended.target.pressed == under.pressed)
        Send(under.pressed, &IPointerClickHandler::OnPointerClick, {position, ended.position});
}

void Widgets::CancelPress(Vector2 position) {
    // The press is emptied before the handlers run, so one that leads back here finds nothing left
    // to end.
    if (const std::optional<Press> ended = std::exchange(press, {})) {
        Send(ended->target.pressed, &IPointerUpHandler::OnPointerUp, {position, ended->position});
        Send(ended->target.dragged, &IDragHandler::OnLetGo, {position, ended->position});
    }
}

void Widgets::Scroll(float notches) {
    const Vector2 position = GetInput().PointerPosition();
    Send(TargetAt(position).scrolled, &IScrollHandler::OnScroll, {position, position, notches});
}

} // namespace Platform
