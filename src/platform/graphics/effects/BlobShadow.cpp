/*
 * Draws a flat disc on the plane at `groundHeight`, under the object's x and z, as rings of quads
 * whose opacity falls towards the rim. Nothing is kept between frames: Draw works out size and
 * opacity afresh from the object's height.
 */
#include "platform/graphics/effects/BlobShadow.h"

#include "platform/graphics/SceneView.h"

namespace Platform {

void BlobShadow::Describe(TypeBuilder<BlobShadow>& type) {
    type.Base<Renderer>()
        .Field("radius", &BlobShadow::radius)
        .Field("color", &BlobShadow::color)
        .Field("groundHeight", &BlobShadow::groundHeight)
        .Field("fadeHeight", &BlobShadow::fadeHeight);
}

void BlobShadow::Draw(SceneView& view) {
    constexpr int Sectors = 16;
    constexpr struct {
        float reach, opacity;
    } Rings[] = {{0, 1}, {0.5f, 0.9f}, {0.8f, 0.3f}, {1, 0}};

    const Vector3 position = GetTransform().Position();
    const Vector3 center(position.x, groundHeight, position.z);
    // With a fade height of 25 and an object 5 above the ground this is 0.2, so the disc is 1.2
    // times as wide and keeps 0.8 of its opacity.
    const float risen = InverseLerp(0, fadeHeight, position.y - groundHeight);
    const float spread = radius * (1 + risen);
    if (risen >= 1 || !view.IsVisible({center - spread, center + spread}))
        return;

    const auto corner = [&](std::size_t ring, int sector) {
        // The modulo gives sector 16 exactly the point of sector 0, so the disc closes without a
        // crack.
        const Vector3 outwards =
            AngleAxis(360.f * (sector % Sectors) / Sectors, Axis::Up) * Axis::Forward;
        return Vertex{center + outwards * spread * Rings[ring].reach,
                      {},
                      color * Color{1, 1, 1, Rings[ring].opacity * (1 - risen)}};
    };
    view.SortFirst();
    for (std::size_t ring = 1; ring < std::size(Rings); ++ring) {
        for (int sector = 0; sector < Sectors; ++sector) {
            view.AddTriangles(
                Triangulate({corner(ring, sector), corner(ring, sector + 1),
                             corner(ring - 1, sector + 1), corner(ring - 1, sector)}));
        }
    }
}

} // namespace Platform
