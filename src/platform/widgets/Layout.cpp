/*
 * Works out where objects land on the screen. Placement::Of climbs from an object to the topmost
 * canvas or the scene's root, then composes one OfChild step per level on the way back, asking
 * each parent's stack for its slots first. A stack measures its children, shares out the spare or
 * missing length, and only then gives them positions. Measuring can recurse, since a child may be
 * fitted to a stack of its own. Results are not kept, so a query repeats the work for all the
 * ancestors it passes.
 */
#include "platform/widgets/Layout.h"

#include "platform/widgets/Canvas.h"

namespace Platform {
namespace {

/// Whether or not the object is active, so that a hidden window can be measured.
template <class T>
const T* Enabled(const SceneObject& object) {
    const T* component = object.GetComponent<T>().Get();
    return component && component->IsEnabled() ? component : nullptr;
}

Placement WholeScreen(float pixelsPerUnit) {
    // The origin is the centre of the screen and y changes sign. On a 1000 by 600 screen at 2
    // pixels per unit, the corner (-250, 150) lands on pixel (0, 0).
    const Vector2 half = GetScreen().Size() / 2.f;
    return {{-half / pixelsPerUnit, half / pixelsPerUnit},
            {{pixelsPerUnit, 0}, {0, -pixelsPerUnit}, half},
            pixelsPerUnit};
}

/// From the bottom left of its parent.
Rect RectInParent(const SceneObject& object, const RectTransform* rectangle, Vector2 parentSize,
                  std::span<const StackLayout::Slot> slots) {
    if (Enabled<SafeArea>(object))
        return {SafeArea::Fractions().min * parentSize, SafeArea::Fractions().max * parentSize};
    if (!rectangle)
        return {Vector2(0), parentSize};
    // A child that the stack passed over, because it is inactive or ignores the layout, has no
    // slot and falls back on its own anchors.
    const auto slot = std::ranges::find(slots, rectangle, &StackLayout::Slot::child);
    return slot != slots.end() ? slot->rect : rectangle->PlaceIn(parentSize);
}

} // namespace

void StackLayout::Describe(TypeBuilder<StackLayout>& type) {
    type.Base<Component>()
        .Field("direction", &StackLayout::direction)
        .Field("spacing", &StackLayout::spacing)
        .Field("padding", &StackLayout::padding)
        .Field("align", &StackLayout::align)
        .Field("stretch", &StackLayout::stretch);
}

std::vector<StackLayout::Slot> StackLayout::Arrange(Vector2 size) const {
    const int main = MainAxis(), cross = 1 - main;
    const Vector2 room = size - PaddingSize();
    // Until the positions are set below, each slot's rectangle starts at zero, so its max doubles
    // as its size. Measure, ShareOut and the capping loop rely on this.
    std::vector<Slot> slots = Measure(room[cross]);
    ShareOut(slots, room[main]);
    for (Slot& slot : slots) {
        if (slot.child->Fits(cross))
            slot.rect.max[cross] = std::min(slot.rect.max[cross], room[cross]);
    }

    // Measured from the top left, the way that both a row and a column run.
    const Vector2 pivot = Anchors::Of(align).pivot;
    const Vector2 bias{pivot.x, 1 - pivot.y};
    // In a room 100 high, children of 30 and 50 with spacing 10 leave 10 over; centred, they start
    // at 5 and 45 from the top. When the children overflow this is negative, and centring spreads
    // the excess over both ends.
    float along = (room - Extent(slots))[main] * bias[main];
    for (Slot& slot : slots) {
        const Vector2 childSize = slot.rect.Size();
        Vector2 corner = (room - childSize) * bias;
        corner[main] = along;
        along += childSize[main] + spacing;
        // Turns the distance from the top into one from the bottom. In the same example with a
        // padding of 10 above and below, the size is 120 and the first child's bottom is 120 - 10
        // - 5 - 30 = 75.
        const Vector2 bottomLeft{padding.x + corner.x, size.y - padding.y - corner.y - childSize.y};
        slot.rect = {bottomLeft, bottomLeft + childSize};
    }
    return slots;
}

float StackLayout::PreferredWidth() const {
    return Extent(Measure({})).x + PaddingSize().x;
}

float StackLayout::PreferredHeight(float width) const {
    const float room = width - PaddingSize().x;
    const bool isRow = direction == Direction::Row;
    std::vector<Slot> slots = Measure(isRow ? std::nullopt : std::optional(room));
    // A row must settle its widths before its height is known, because narrowing a fitted child
    // can make it taller. A column passes its width to Measure instead.
    if (isRow)
        ShareOut(slots, room);
    return Extent(slots).y + PaddingSize().y;
}

std::vector<StackLayout::Slot> StackLayout::Measure(std::optional<float> breadth) const {
    std::vector<Slot> slots;
    for (const auto& object : Owner().Children()) {
        const RectTransform* child = object->GetComponent<RectTransform>().Get();
        // Asks about the child's own switch, not its ancestors', so a stack inside a hidden window
        // still measures properly.
        if (!child || child->ignoreLayout || !object->IsActiveSelf())
            continue;
        Vector2 offered = child->size;
        // This is just an offer: a child that fits its content on this axis replaces it, and its
        // maximum size may cut it down.
        if (stretch && breadth)
            offered[1 - MainAxis()] = *breadth;
        slots.push_back({child, {Vector2(0), child->Fitted(offered)}});
    }
    return slots;
}

void StackLayout::ShareOut(std::span<Slot> slots, float length) const {
    const int main = MainAxis();
    const float leftOver = length - Extent(slots)[main];
    const auto share = [&](const Slot& slot) {
        // When a row is too short, fitted children give way in proportion to their widths. With
        // 100 available, no spacing and widths of 90 and 30, the missing 20 is split 15 and 5,
        // leaving 75 and 25.
        const bool shrinks = leftOver < 0 && direction == Direction::Row && slot.child->Fits(main);
        return shrinks ? slot.rect.Size().x : slot.child->grow;
    };
    float shares = 0;
    for (const Slot& slot : slots)
        shares += share(slot);
    for (Slot& slot : slots) {
        // Slots without a share keep their size. If no slot has one, the zero sum is never divided
        // by.
        if (share(slot) <= 0)
            continue;
        Vector2& size = slot.rect.max;
        size[main] = std::max(size[main] + leftOver * share(slot) / shares, 0.f);
        // The width has just changed, so a height fitted to the old width is out of date.
        if (direction == Direction::Row)
            size = slot.child->WithFittedHeight(size);
    }
}

Vector2 StackLayout::Extent(std::span<const Slot> slots) const {
    const int main = MainAxis(), cross = 1 - main;
    Vector2 extent{0};
    for (const Slot& slot : slots) {
        // Spacing goes between children, so the first adds none: 30 and 50 with spacing 10 make
        // 90.
        extent[main] += slot.rect.Size()[main] + (&slot == slots.data() ? 0 : spacing);
        extent[cross] = std::max(extent[cross], slot.rect.Size()[cross]);
    }
    return extent;
}

void SafeArea::Describe(TypeBuilder<SafeArea>& type) {
    type.Base<Component>();
}

Rect SafeArea::Fractions() {
    const Screen& screen = GetScreen();
    // On a screen 2000 high with 100 covered at the top, the upper bound is 1 - 100 / 2000 = 0.95.
    return {Vector2(screen.unsafe.left, screen.unsafe.bottom) / screen.Size(),
            1.f - Vector2(screen.unsafe.right, screen.unsafe.top) / screen.Size()};
}

void ClipRect::Describe(TypeBuilder<ClipRect>& type) {
    type.Base<Component>();
}

Placement Placement::Of(const SceneObject& object) {
    const Ref<SceneObject> parent = object.Parent();
    // The topmost canvas ends the climb and covers the screen, whatever its own transform says.
    if (const Ref<Canvas> canvas = object.GetComponent<Canvas>(); canvas && canvas->IsTopmost())
        return WholeScreen(canvas->ScaleFactor());
    if (!parent)
        return WholeScreen(1).OfChild(object, {});
    const Placement above = Of(*parent);
    return above.OfChild(object, above.SlotsOf(*parent));
}

Placement Placement::OfChild(const SceneObject& child,
                             std::span<const StackLayout::Slot> slots) const {
    const RectTransform* rectangle = child.GetComponent<RectTransform>().Get();
    const Rect inParent = RectInParent(child, rectangle, rect.Size(), slots);
    const Vector2 pivot = inParent.Size() * (rectangle ? rectangle->Pivot() : Vector2(0.5f));

    const Transform& transform = child.GetTransform();
    const Vector3 scale = transform.LocalScale();
    // The child's pivot in the parent's units. With the parent's corner at -50, the child's corner
    // 10 in from it and a pivot 10 further, this is -30.
    const Vector2 origin = rect.min + inParent.min + pivot + Vector2(transform.LocalPosition());
    // The columns are the child's axes as seen in the parent. Dropping their depth flattens a tilt
    // about x or y into a foreshortened side.
    const glm::mat3 toParent{Vector3(Vector2(transform.LocalRotation() * Axis::Right) * scale.x, 0),
                             Vector3(Vector2(transform.LocalRotation() * Axis::Up) * scale.y, 0),
                             Vector3(origin, 1)};
    // The canvas scale passes down unchanged; local scale is already in the matrix.
    return {{-pivot, inParent.Size() - pivot}, toScreen * toParent, canvasScale};
}

std::vector<StackLayout::Slot> Placement::SlotsOf(const SceneObject& object) const {
    const StackLayout* layout = Enabled<StackLayout>(object);
    return layout ? layout->Arrange(rect.Size()) : std::vector<StackLayout::Slot>();
}

Vector2 Placement::ToLocal(Vector2 pixel) const {
    const glm::mat2 axes(toScreen[0], toScreen[1]);
    // Axes that have collapsed onto a line or a point have no inverse.
    if (glm::determinant(axes) == 0)
        return Vector2(std::numeric_limits<float>::quiet_NaN());
    return glm::inverse(axes) * (pixel - toScreen[2]);
}

Rect Placement::ScreenRect() const {
    const Vector2 center = ToScreen(rect.Center());
    const Vector2 half = rect.Size() / 2.f;
    // Adding the absolute axes gives the upright bounds of a turned rectangle: a 100 by 100 square
    // turned by 45 degrees reaches about 70.7 each way.
    const Vector2 reach = glm::abs(toScreen[0]) * half.x + glm::abs(toScreen[1]) * half.y;
    return {center - reach, center + reach};
}

} // namespace Platform
