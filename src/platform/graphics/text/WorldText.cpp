/*
 * Lays out a text in its object's plane and hands its quads to the scene view in world space. How
 * large an em appears on the screen decides whether the text is drawn, how far it is faded and at
 * what size its glyphs are made.
 */
#include "platform/graphics/text/WorldText.h"

#include "platform/graphics/SceneView.h"
#include "platform/graphics/text/TextQuads.h"

#include <glm/gtc/matrix_access.hpp>

namespace Platform {
namespace {

/// Pixels to the em between which a distant text fades in.
constexpr float TooSmall = 2, Legible = 6;
/// Glyphs are made at the powers of two between these, as the camera nears.
constexpr float SmallestGlyphs = 16, LargestGlyphs = 128;

} // namespace

void WorldText::Describe(TypeBuilder<WorldText>& type) {
    type.Base<Renderer>()
        .Base<TextStyle>()
        .Field("text", &WorldText::text)
        .Field("color", &WorldText::color)
        .Field("size", &WorldText::size);
}

WorldText::WorldText() {
    fontSize = 1;
    wrap = false;
}

void WorldText::Draw(SceneView& view) {
    const float pixels = PixelsPerEm(view);
    if (!(pixels > TooSmall))
        return;
    // Rounds up to a power of two, so a moving camera asks for few sizes: 40 pixels give 64, 5
    // give 16 and 300 give 128.
    const float glyphSize =
        std::clamp(std::exp2(std::ceil(std::log2(pixels))), SmallestGlyphs, LargestGlyphs);
    const Color faded = color * Color{1, 1, 1, InverseLerp(TooSmall, Legible, pixels)};

    const TextLayout layout(RichText::Literal(text), *this, {-size / 2.f, size / 2.f});
    for (const TextQuad& quad : MakeTextQuads(layout, glyphSize / layout.FontSize(), faded)) {
        std::array<Vector3, 4> corners;
        std::ranges::transform(quad.corners, corners.begin(), [&](Vector2 corner) {
            return GetTransform().ToWorld({corner, 0});
        });
        view.AddQuad(corners, quad.color, quad.texture, quad.uv);
    }
}

float WorldText::PixelsPerEm(const SceneView& view) const {
    // The length of the clip matrix's y row is the vertical zoom, whichever way the camera is
    // turned. Clip space is 2 high, hence half the screen's height below.
    const float zoom = glm::length(Vector3(glm::row(view.EyeToClip(), 1)));
    const float distance = glm::distance(GetTransform().Position(), view.Eye());
    const float metres = fontSize * GetTransform().Scale().y;
    return metres * zoom * GetScreen().Size().y / 2 / std::max(distance, 0.01f);
}

} // namespace Platform
