/*
 * Flattens the object trees of the canvases into one list from back to front. Add walks down from
 * each topmost canvas: an object's components adjust the context, its graphics are stored with it,
 * and its children receive a copy. The result is then sorted by order, and HitTest reads it from
 * the end.
 */
#include "platform/widgets/DisplayList.h"

#include "platform/widgets/controls/Control.h"

namespace Platform {
namespace {

/// Lets a component change what its object hands down.
void Apply(Component& component, const Placement& placement, DisplayList::Context& context) {
    if (const auto* canvas = dynamic_cast<Canvas*>(&component)) {
        // A canvas without an order keeps the inherited one: inside a canvas of order 5 it stays
        // at 5.
        context.order = canvas->Order().value_or(context.order);
        // One canvas that runs while paused is enough for all below it. For takesHits and
        // interactable it is the reverse: one group that is off wins.
        context.runsWhilePaused |= canvas->RunsWhilePaused();
    } else if (const auto* group = dynamic_cast<CanvasGroup*>(&component)) {
        // Alphas multiply on the way down: 0.5 inside 0.5 gives 0.25.
        context.tint.a *= Clamp01(group->Alpha());
        context.takesHits &= group->TakesHits();
        context.interactable &= group->Interactable();
    } else if (auto* control = dynamic_cast<Control*>(&component)) {
        // Refreshed before its tint is read, so that the tint is up to date.
        Log::Guard([control] { control->Refresh(); });
        context.tint = context.tint * control->Tint();
    } else if (dynamic_cast<ClipRect*>(&component)) {
        context.clip = context.clip.Intersection(placement.ScreenRect());
    }
}

} // namespace

bool DisplayList::Item::IsVisible() const {
    return tint.a * graphic->GetColor().a > 0 &&
           !clip.Intersection(placement.ScreenRect()).IsEmpty();
}

bool DisplayList::Item::IsHitAt(Vector2 pixel) const {
    if (!takesHits || !clip.Contains(pixel) || (Engine::Current().IsPaused() && !runsWhilePaused))
        return false;
    const Vector2 point = placement.ToLocal(pixel);
    return placement.rect.Contains(point) &&
           std::ranges::any_of(graphic->HitAreas(placement.rect),
                               [point](const Rect& area) { return area.Contains(point); });
}

DisplayList::DisplayList(std::span<const Ref<Canvas>> canvases) {
    // A copy, since refreshing a control may wake another canvas.
    for (const Ref<Canvas>& canvas : std::vector(canvases.begin(), canvases.end())) {
        // Nested canvases are skipped because Add reaches them from the topmost one; starting
        // there too would list their graphics twice.
        if (canvas && canvas->IsRunning() && canvas->IsTopmost()) {
            Add(canvas->Owner(), Placement::Of(canvas->Owner()),
                {.clip = {Vector2(0), GetScreen().Size()}});
        }
    }
    // Must be stable: items of equal order keep the order of the walk, which puts children and
    // later siblings in front.
    std::ranges::stable_sort(items, {}, &Item::order);
}

const DisplayList::Item* DisplayList::HitTest(Vector2 pixel) const {
    // Neither visibility nor interactable is asked here, so a transparent or non-interactable
    // graphic can still stop the pointer.
    const auto hit = std::find_if(items.rbegin(), items.rend(),
                                  [pixel](const Item& item) { return item.IsHitAt(pixel); });
    return hit == items.rend() ? nullptr : &*hit;
}

void DisplayList::Add(const SceneObject& object, const Placement& placement, Context context) {
    if (const Ref<Canvas> canvas = object.GetComponent<Canvas>(); canvas && !canvas->IsEnabled())
        return;
    // By index: a control that is refreshed may wake an object, whose hooks may add to either list.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        // All components are applied before any graphic is stored, so a CanvasGroup listed after a
        // Graphic still fades it.
        if (Component& component = *object.Components()[i]; component.IsRunning())
            Apply(component, placement, context);
    }
    for (const Ref<Graphic>& graphic : object.GetComponents<Graphic>()) {
        if (graphic->IsRunning())
            items.push_back({context, graphic.Get(), placement});
    }
    const std::vector<StackLayout::Slot> slots = placement.SlotsOf(object);
    for (std::size_t i = 0; i < object.Children().size(); ++i) {
        if (const SceneObject& child = *object.Children()[i]; child.IsActive())
            Add(child, placement.OfChild(child, slots), context);
    }
}

} // namespace Platform
