#pragma once

#include "platform/graphics/Camera.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/RegisterTypes.h"
#include "support/EngineTest.h"

namespace Testing {

inline constexpr Color Black{0, 0, 0}, Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1}, White{1, 1, 1};

/// Draws on a screen of 100 x 100 pixels. The camera looks along z from the origin, and at a
/// distance of 5 m a metre is 10 pixels.
class PictureTest : public EngineTest {
protected:
    PictureTest() {
        RegisterGraphicsTypes(GetTypes());
        GetScreen().width = GetScreen().height = 100;
        camera = Spawn<Camera>();
        camera->SetFieldOfView(90);
    }

    void Draw() {
        engine->RunFrame(true);
        picture = Service<Graphics>().ReadPixels();
    }

    /// Whether the last drawn frame has that colour at that pixel.
    testing::AssertionResult Shows(int x, int y, Color wanted) const {
        const Color seen = picture.At(x, y);
        const Vector3 error(seen.r - wanted.r, seen.g - wanted.g, seen.b - wanted.b);
        return testing::AssertionResult(glm::length(error) < 0.04f)
               << "it shows " << seen.r << ", " << seen.g << ", " << seen.b;
    }

    Ref<Camera> camera;
    Bitmap picture;
};

} // namespace Testing
