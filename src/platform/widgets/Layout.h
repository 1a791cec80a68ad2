#pragma once

#include "platform/widgets/RectTransform.h"

namespace Platform {

/// Lines up the active children that have a RectTransform, each at its own or its fitted size.
/// A fitted child is kept within the layout's breadth, and gives way in a row that is too short.
class StackLayout final : public Component, public virtual IFitContent {
public:
    enum class Direction { Column, Row };

    struct Slot {
        const RectTransform* child;
        /// From the bottom left of the layout's rectangle.
        Rect rect;
    };

    static void Describe(TypeBuilder<StackLayout>& type);

    std::vector<Slot> Arrange(Vector2 size) const;

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;

private:
    /// The children at the sizes that they ask for, given the room across the stack.
    std::vector<Slot> Measure(std::optional<float> breadth) const;
    void ShareOut(std::span<Slot> slots, float length) const;
    Vector2 Extent(std::span<const Slot> slots) const;
    Vector2 PaddingSize() const { return {padding.x + padding.z, padding.y + padding.w}; }
    int MainAxis() const { return direction == Direction::Row ? 0 : 1; }

    Direction direction = Direction::Column;
    float spacing = 0;
    /// Left, top, right and bottom.
    Vector4 padding{0};
    AnchorPreset align = AnchorPreset::Center;
    /// Gives every child the whole width of a column, or the whole height of a row.
    bool stretch = false;
};

/// Makes its object fill the part of the screen that no notch or bar covers. Its parent must fill
/// the screen.
class SafeArea final : public Component {
public:
    static void Describe(TypeBuilder<SafeArea>& type);

    /// As fractions of the screen, from its bottom left.
    static Rect Fractions();
};

/// What lies below its object is neither drawn nor hit outside that object's upright bounds.
class ClipRect final : public Component {
public:
    static void Describe(TypeBuilder<ClipRect>& type);
};

/// An object's rectangle as it appears on the screen.
struct Placement {
    /// In the object's own units, with y up and the pivot at the origin.
    Rect rect;
    /// From those units to pixels from the top left of the screen.
    glm::mat3x2 toScreen{1};
    /// Pixels to a unit of its canvas.
    float canvasScale = 1;

    /// Under no canvas, the top of the scene stands for the screen, at a pixel to a unit.
    static Placement Of(const SceneObject& object);
    /// Of `child`, given the slots of this object's StackLayout, if it has one.
    Placement OfChild(const SceneObject& child, std::span<const StackLayout::Slot> slots) const;
    /// The slots of the layout on `object`, whose placement this is.
    std::vector<StackLayout::Slot> SlotsOf(const SceneObject& object) const;

    Vector2 ToScreen(Vector2 point) const { return toScreen * Vector3(point, 1); }
    /// Not a number when the object is scaled to nothing, so that no rectangle contains it.
    Vector2 ToLocal(Vector2 pixel) const;
    Rect ScreenRect() const;
};

} // namespace Platform
