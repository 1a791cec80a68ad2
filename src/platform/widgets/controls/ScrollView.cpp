/*
 * Moves the content within the viewport, with the offset kept only as the content's anchored y.
 * Drag, wheel, fling and Refresh all go through MoveTo, which holds it in range. While held,
 * EachFrame measures the speed; after the release it carries the content on and slows it down.
 */
#include "platform/widgets/controls/ScrollView.h"

#include "platform/widgets/Layout.h"

namespace Platform {
namespace {

constexpr float UnitsPerNotch = 60;
/// The share of a fling's speed that is left after a second.
constexpr float SpeedKept = 0.1f;
constexpr float RestingSpeed = 5;
/// In seconds: how much of the recent past a fling's speed is taken from.
constexpr float SpeedMemory = 0.05f;
/// As a share of its track.
constexpr float ShortestHandle = 0.1f;

} // namespace

void ScrollView::Describe(TypeBuilder<ScrollView>& type) {
    type.Base<Control>()
        .Field("viewport", &ScrollView::viewport)
        .Field("content", &ScrollView::content)
        .Field("handle", &ScrollView::handle);
}

void ScrollView::ScrollTo(float offset) {
    velocity = 0;
    MoveTo(offset);
}

void ScrollView::OnGrab(const PointerEvent&) {
    held = Interactable();
    velocity = 0;
    offsetAtGrab = lastOffset = Offset();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!held)
        return;
    const Placement view = Placement::Of(viewport->Owner());
    // Measured from the grab, not added up step by step, so overshooting an end leaves no drift.
    // From an offset of 100, a pointer moving from local y 20 to 50 gives 130.
    MoveTo(offsetAtGrab + view.ToLocal(event.position).y - view.ToLocal(event.pressPosition).y);
}

void ScrollView::OnLetGo(const PointerEvent&) {
    held = false;
}

void ScrollView::OnScroll(const PointerEvent& event) {
    if (Interactable())
        ScrollTo(Offset() - event.wheel * UnitsPerNotch);
}

void ScrollView::Refresh() {
    // The content may have shrunk.
    MoveTo(Offset());
    if (!handle)
        return;
    const float range = Range();
    handle->Owner().Parent()->SetActive(range > 0);
    if (range > 0) {
        // For content of 1000 in a viewport of 250, the range is 750 and the length 0.25. At
        // offset 375, top is 0.625, so the handle spans 0.375 to 0.625. The check on range also
        // keeps the division below from dividing by zero.
        const float length = std::max(1 - range / content->Size().y, ShortestHandle);
        const float top = 1 - (1 - length) * Offset() / range;
        handle->SetAnchorMin({0, top - length});
        handle->SetAnchorMax({1, top});
    }
}

void ScrollView::WhenDisabled() {
    held = false;
    velocity = 0;
}

void ScrollView::EachFrame() {
    const float dt = GetClock().UnscaledDeltaTime();
    if (held && dt > 0) {
        const float moved = Offset() - std::exchange(lastOffset, Offset());
        // Blends in the newest frame by its share of the memory: a frame of 0.01 s weighs 0.2.
        // This smooths out uneven pointer steps.
        velocity = Lerp(velocity, moved / dt, dt / SpeedMemory);
    } else if (std::abs(velocity) > RestingSpeed) {
        const float wanted = Offset() + velocity * dt;
        MoveTo(wanted);
        // If MoveTo had to clamp, an end was reached and the fling stops. Otherwise 1000 units a
        // second fall to 100 after one second.
        velocity = Offset() == wanted ? velocity * std::pow(SpeedKept, dt) : 0;
    }
}

float ScrollView::Range() const {
    return std::max(content->Size().y - viewport->Size().y, 0.f);
}

void ScrollView::MoveTo(float offset) {
    // Negative offsets give 0, and so does NaN, which fails the comparison.
    const float y = offset > 0 ? std::min(offset, Range()) : 0;
    content->SetAnchoredPosition({content->AnchoredPosition().x, y});
}

} // namespace Platform
