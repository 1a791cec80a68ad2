#pragma once

#include "platform/graphics/Renderer.h"

namespace Platform {

/// A soft round shadow on level ground, straight below its object. It spreads and fades as the
/// object rises.
class BlobShadow final : public Renderer {
public:
    static void Describe(TypeBuilder<BlobShadow>& type);

    void Draw(SceneView& view) override;

private:
    float radius = 0.7f;
    Color color{0.1f, 0.09f, 0.25f, 0.42f};
    /// In the world; a little above the ground and its paint.
    float groundHeight = 0.06f;
    /// The height above that at which nothing is left of it.
    float fadeHeight = 25;
};

} // namespace Platform
