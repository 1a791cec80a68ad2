#pragma once

#include "game/common/Namespace.h"
#include "platform/base/Curve.h"
#include "platform/graphics/Renderer.h"
#include "platform/physics/Rigidbody.h"

namespace Vaultrix::Scripts {

/// Lines of air that rush past the body on its object, against its motion. They show a speed that
/// the ground is too far below to show.
class WindStreaks final : public Renderer {
public:
    static void Describe(TypeBuilder<WindStreaks>& type);

    void Draw(SceneView& view) override;

private:
    void AfterFrame() override;

    int count = 24;
    /// They pass through a tube this long, between these two radii.
    float tubeLength = 30;
    Vector2 radius{2, 6};
    float width = 0.04f;
    /// By the body's metres a second: a streak's alpha, its length, and its passes a second.
    Curve opacity, length, rate;

    /// The body's, smoothed.
    Vector3 velocity{0};
    double passes = 0;
};

} // namespace Vaultrix::Scripts
