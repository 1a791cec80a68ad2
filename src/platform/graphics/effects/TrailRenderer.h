#pragma once

#include "platform/base/Curve.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/TriangleList.h"
#include "platform/graphics/pictures/Sprite.h"

#include <deque>

namespace Platform {

/// A ribbon along the path that its object has lately taken.
class TrailRenderer final : public Renderer {
public:
    static void Describe(TypeBuilder<TrailRenderer>& type);

    /// While it is not, the ribbon only fades; it starts anew with a gap.
    bool IsEmitting() const { return emitting; }
    void SetEmitting(bool on);

    void Clear() { points.clear(); }
    /// Moves what has been laid, for when the world's origin moves.
    void Shift(Vector3 offset);

    void Draw(SceneView& view) override;

private:
    struct Point {
        Vector3 position;
        double laidAt;
        /// False at the start of a stretch.
        bool joined;
    };

    void AfterFrame() override;
    void WhenDisabled() override;

    /// The ribbon's two edges at a point.
    std::array<Vertex, 2> EdgesAt(std::size_t index, Vector3 eye) const;

    /// Seconds that a point lasts.
    float time = 0.5f;
    float minDistance = 0.2f;
    /// These go from 0 at the object to 1 at the end of a point's time.
    Curve width = Curve::Linear(0, 0.3f, 1, 0);
    Gradient color;
    /// Its right edge is at the object.
    Ref<Sprite> sprite;
    BlendMode blend = BlendMode::Alpha;
    /// Lies level, like a skid mark, instead of facing the camera.
    bool flat = false;
    bool emitting = true;

    /// The oldest first. The last one follows the object until it is far enough to be left.
    std::deque<Point> points;
    bool interrupted = false;
};

} // namespace Platform
