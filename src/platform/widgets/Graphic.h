#pragma once

#include "platform/widgets/Layout.h"

namespace Platform {

class Painter;

/// Something drawn in its object's rectangle. The topmost one that takes hits gets the pointer,
/// however transparent it is.
class Graphic : public Component {
public:
    static void Describe(TypeBuilder<Graphic>& type);

    Color GetColor() const { return color; }
    void SetColor(Color newColor) { color = newColor; }
    void SetTakesHits(bool on) { takesHits = on; }

    /// `tint` is what the groups and controls above it add to its colour.
    virtual void Paint(Painter& painter, const Placement& placement, Color tint) const = 0;

    /// The parts of `rect`, its own rectangle, that take hits.
    virtual std::vector<Rect> HitAreas(const Rect& rect) const;

protected:
    explicit Graphic(bool takesHits) : takesHits(takesHits) {}

private:
    Color color;
    bool takesHits;
};

} // namespace Platform
