#pragma once

#include "platform/scene/Component.h"

namespace Platform {

/// Shows the graphics at and below its object, later siblings in front. The topmost one covers the
/// screen, scaled so that its reference size always fits. Disabling one hides its whole subtree.
class Canvas final : public Component {
public:
    static void Describe(TypeBuilder<Canvas>& type);

    /// Higher is in front. A nested canvas with none is drawn in its place among its siblings.
    std::optional<int> Order() const { return order; }
    void SetOrder(std::optional<int> newOrder) { order = newOrder; }

    /// Whether it takes the pointer while the application is paused.
    bool RunsWhilePaused() const { return runsWhilePaused; }

    bool IsTopmost() const;
    /// Pixels to a unit, were this the topmost canvas.
    float ScaleFactor() const;

private:
    void WhenCreated() override;

    std::optional<int> order;
    Vector2 referenceSize{540, 960};
    bool runsWhilePaused = false;
};

/// Fades, or takes the pointer from, everything at and below its object.
class CanvasGroup final : public Component {
public:
    static void Describe(TypeBuilder<CanvasGroup>& type);

    float Alpha() const { return alpha; }
    void SetAlpha(float newAlpha) { alpha = newAlpha; }
    /// When off, its graphics still stop the pointer but no handler hears of it.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool on) { interactable = on; }
    /// When off, the pointer goes through to what lies behind.
    bool TakesHits() const { return takesHits; }
    void SetTakesHits(bool on) { takesHits = on; }

private:
    float alpha = 1;
    bool interactable = true, takesHits = true;
};

} // namespace Platform
