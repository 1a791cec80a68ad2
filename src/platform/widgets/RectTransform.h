#pragma once

#include "platform/scene/Component.h"

namespace Platform {

/// A point of the parent, a whole edge of it, a line through its centre, or all of it.
enum class AnchorPreset {
    // clang-format off
    TopLeft,    Top,    TopRight,    TopEdge,
    Left,       Center, Right,       Across,
    BottomLeft, Bottom, BottomRight, BottomEdge,
    LeftEdge,   Down,   RightEdge,   Fill
    // clang-format on
};

/// Fractions of the parent's rectangle, from its bottom left. In JSON, a preset's name or
/// [min x, min y, max x, max y].
struct Anchors {
    Vector2 min{0.5f}, max{0.5f};
    /// The pivot that suits them: a rectangle anchored at the top left hangs from its top left.
    Vector2 pivot{0.5f};

    static Anchors Of(AnchorPreset preset);
};

template <>
struct Codec<Anchors> {
    static void Read(Anchors& anchors, const Json& json, ReadContext& context);
    static Json Write(const Anchors& anchors);
};

/// Which of a rectangle's sides take their length from the label or the layout on its object.
enum class Fit { None, Width, Height, Both };

/// Where an object lies in its parent, in canvas units with y up. An object without one fills its
/// parent; a new one is a point at the parent's centre. The object's local position shifts it
/// further, and its local scale and z rotation apply about the pivot. Nothing is cached, so every
/// reading is right at once.
class RectTransform final : public Component {
public:
    static void Describe(TypeBuilder<RectTransform>& type);

    void SetAnchors(AnchorPreset preset) { anchors = Anchors::Of(preset); }
    Vector2 AnchorMin() const { return anchors.min; }
    Vector2 AnchorMax() const { return anchors.max; }
    void SetAnchorMin(Vector2 fraction) { anchors.min = fraction; }
    void SetAnchorMax(Vector2 fraction) { anchors.max = fraction; }

    Vector2 Pivot() const { return pivot.value_or(anchors.pivot); }
    void SetPivot(Vector2 fraction) { pivot = fraction; }

    /// Of the pivot, from the anchors.
    Vector2 AnchoredPosition() const { return position; }
    void SetAnchoredPosition(Vector2 newPosition) { position = newPosition; }
    /// How much larger it is than the span of its anchors.
    Vector2 SizeDelta() const { return size; }
    void SetSizeDelta(Vector2 newSize) { size = newSize; }

    /// From the lower anchor to the bottom left corner. Setting it leaves the other corner.
    Vector2 OffsetMin() const { return Anchored(Vector2(0)).min; }
    void SetOffsetMin(Vector2 offset);
    /// From the upper anchor to the top right corner.
    Vector2 OffsetMax() const { return Anchored(Vector2(0)).max; }
    void SetOffsetMax(Vector2 offset);

    /// As laid out, before scaling.
    Vector2 Size() const;
    /// Its bounds in pixels from the top left of the screen.
    Rect ScreenRect() const;

    /// Where its anchors and its fit put it in a parent of that size, from the bottom left.
    Rect PlaceIn(Vector2 parentSize) const;

private:
    friend class StackLayout;

    Rect Anchored(Vector2 parentSize) const;
    bool Fits(int axis) const {
        return fit == Fit::Both || fit == (axis ? Fit::Height : Fit::Width);
    }
    /// `offered`, with the sides that fit their content replaced.
    Vector2 Fitted(Vector2 offered) const;
    Vector2 WithFittedHeight(Vector2 offered) const;

    Anchors anchors;
    std::optional<Vector2> pivot;
    Vector2 position{0}, size{0};
    /// Left, top, right and bottom: taken off the rectangle.
    Vector4 margin{0};
    Fit fit = Fit::None;
    /// No side is longer than this, however it is stretched or fitted; 0 sets no limit.
    Vector2 maxSize{0};
    /// In a StackLayout: its share of the length that is left over.
    float grow = 0;
    bool ignoreLayout = false;
};

/// Something that a rectangle can be fitted to.
class IFitContent : public virtual Object {
public:
    virtual float PreferredWidth() const = 0;
    virtual float PreferredHeight(float width) const = 0;
};

} // namespace Platform
