/*
 * Finds an object's rectangle from its anchors, position, size and margin, then adjusts it to its
 * content and its maximum size. PlaceIn does this for a given parent size and is what placement
 * uses when no stack has assigned a slot. Size and ScreenRect go the other way and ask Placement,
 * which takes in all the ancestors up to the canvas.
 */
#include "platform/widgets/RectTransform.h"

#include "platform/widgets/Layout.h"

namespace Platform {
namespace {

float Limited(float length, float limit) {
    // A negative length, as when margins exceed the parent, becomes zero even without a limit.
    return limit > 0 ? std::clamp(length, 0.f, limit) : std::max(length, 0.f);
}

} // namespace

Anchors Anchors::Of(AnchorPreset preset) {
    // The presets are declared as a grid, whose last column and last row stretch.
    constexpr unsigned GridSize = 4;
    const Vector2 columns[GridSize] = {{0, 0}, {0.5f, 0.5f}, {1, 1}, {0, 1}};
    const auto index = static_cast<unsigned>(preset); // An asset may give any number.
    const Vector2 across = columns[index % GridSize];
    // The remainders keep both indices inside the table for whatever number was read.
    const Vector2 down = columns[index / GridSize % GridSize];
    // Rows count from the top but anchors from the bottom, so the ends swap. TopEdge is index 3,
    // column 3 and row 0, giving (0, 1) to (1, 1) with the pivot at (0.5, 1).
    const Rect span{{across[0], 1 - down[1]}, {across[1], 1 - down[0]}};
    return {span.min, span.max, span.Center()};
}

void Codec<Anchors>::Read(Anchors& anchors, const Json& json, ReadContext& context) {
    if (json.IsArray()) {
        Rect span;
        Codec<Rect>::Read(span, json, context);
        // Four numbers carry no pivot, so it returns to the centre.
        anchors = {span.min, span.max};
    } else {
        AnchorPreset preset = AnchorPreset::Center;
        Codec<AnchorPreset>::Read(preset, json, context);
        anchors = Anchors::Of(preset);
    }
}

Json Codec<Anchors>::Write(const Anchors& anchors) {
    return Codec<Rect>::Write({anchors.min, anchors.max});
}

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
    type.Base<Component>()
        .Field("anchor", &RectTransform::anchors)
        .Field("pivot", &RectTransform::pivot)
        .Field("position", &RectTransform::position)
        .Field("size", &RectTransform::size)
        .Field("margin", &RectTransform::margin)
        .Field("fit", &RectTransform::fit)
        .Field("maxSize", &RectTransform::maxSize)
        .Field("grow", &RectTransform::grow)
        .Field("ignoreLayout", &RectTransform::ignoreLayout);
}

void RectTransform::SetOffsetMin(Vector2 offset) {
    const Vector2 shift = offset - OffsetMin();
    size -= shift;
    // Keeps the upper corner still: with a pivot of 0.5 and a shift of 10, the size loses 10 and
    // the position gains 5, so the lower side moves by 10 and the upper by 0.
    position += shift * (1.f - Pivot());
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    const Vector2 shift = offset - OffsetMax();
    size += shift;
    position += shift * Pivot();
}

Vector2 RectTransform::Size() const {
    return Placement::Of(Owner()).rect.Size();
}

Rect RectTransform::ScreenRect() const {
    return Placement::Of(Owner()).ScreenRect();
}

Rect RectTransform::PlaceIn(Vector2 parentSize) const {
    const Rect anchored = Anchored(parentSize);
    const Vector2 fitted = Fitted(anchored.Size());
    // The change in size is spread about the pivot. Going from 100 to 60 wide moves the left side
    // by 20 with a pivot of 0.5, and by 40 with a pivot of 1.
    const Vector2 corner = anchored.min + (anchored.Size() - fitted) * Pivot();
    return {corner, corner + fitted};
}

Vector2 RectTransform::Fitted(Vector2 offered) const {
    if (const Ref<IFitContent> content = Fits(0) ? GetComponent<IFitContent>() : nullptr)
        offered.x = content->PreferredWidth();
    // The width is limited before the height is fitted, because wrapped content grows taller as it
    // narrows.
    return WithFittedHeight({Limited(offered.x, maxSize.x), offered.y});
}

Vector2 RectTransform::WithFittedHeight(Vector2 offered) const {
    if (const Ref<IFitContent> content = Fits(1) ? GetComponent<IFitContent>() : nullptr)
        offered.y = content->PreferredHeight(offered.x);
    return {offered.x, Limited(offered.y, maxSize.y)};
}

Rect RectTransform::Anchored(Vector2 parentSize) const {
    const Vector2 corner = position - size * Pivot();
    // With a parent size of zero the anchors drop out, which is how the offsets are read.
    return {anchors.min * parentSize + corner + Vector2(margin.x, margin.w),
            anchors.max * parentSize + corner + size - Vector2(margin.z, margin.y)};
}

} // namespace Platform
