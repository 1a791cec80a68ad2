/*
 * Turns a sprite, a texture or a plain colour into quads for the painter. Paint first settles the
 * area that the whole picture covers, narrowed to the picture's shape if asked, and an Image then
 * works out which part of it the fill leaves visible. Both go down to DrawPart, which clips the
 * geometry and the texture coordinates together, so a partial fill uncovers the picture instead of
 * squeezing it.
 */
#include "platform/widgets/Image.h"

#include "platform/graphics/Painter.h"

namespace Platform {
namespace {

/// The largest rectangle of that shape in the middle of `room`.
Rect WithShapeOf(Vector2 shape, const Rect& room) {
    // The tighter axis sets the scale for both: a 200 by 100 shape in a 100 by 100 room scales by
    // 0.5 and comes out 100 by 50.
    const Vector2 ratio = room.Size() / shape;
    const Vector2 half = shape * std::min(ratio.x, ratio.y) / 2.f;
    return {room.Center() - half, room.Center() + half};
}

/// Draws, of a picture that is stretched over `area`, what lies within `shown`.
void DrawPart(Painter& painter, const Placement& placement, const Rect& area, const Rect& shown,
              Color color, const Texture* texture, const Rect& uv) {
    const Rect part = area.Intersection(shown);
    if (part.IsEmpty())
        return;
    const Vector2 topLeft{part.min.x, part.max.y}, bottomRight{part.max.x, part.min.y};
    const auto uvAt = [&](Vector2 point) {
        // Rectangles have y up but texture coordinates run down from the top left, so y is
        // measured from the top of the uncut area.
        const Vector2 fromTopLeft{point.x - area.min.x, area.max.y - point.y};
        return uv.min + uv.Size() * fromTopLeft / area.Size();
    };
    painter.DrawQuad({placement.ToScreen(topLeft), placement.ToScreen(part.max),
                      placement.ToScreen(bottomRight), placement.ToScreen(part.min)},
                     color, texture, {uvAt(topLeft), uvAt(bottomRight)});
}

/// The four lines along each axis that cut a rectangle into nine, from `min` to `max`.
std::array<Vector2, 4> Cuts(const Rect& rect, Vector2 nearBorder, Vector2 farBorder) {
    return {rect.min, rect.min + nearBorder, rect.max - farBorder, rect.max};
}

/// Borders that do not fit shrink together, so that corners keep their shape.
void DrawSliced(Painter& painter, const Placement& placement, const Rect& area, const Rect& shown,
                Color color, const Sprite& sprite) {
    const Vector4 border = sprite.Border();
    const Vector2 topLeft{border.x, border.y}, bottomRight{border.z, border.w};
    // The floor avoids dividing by zero when there are no borders. Borders of 20 and 20 in a width
    // of 30 give 0.75, so all four borders are drawn at three quarters and the middle column has
    // no width.
    const Vector2 room = area.Size() / glm::max(topLeft + bottomRight, 1e-3f);
    const Vector4 drawn = border * std::min({room.x, room.y, 1.f});
    const Vector2 uvPerUnit = sprite.Uv().Size() / sprite.Size();

    const auto cuts = Cuts(area, {drawn.x, drawn.w}, {drawn.z, drawn.y});
    // Taken from the full borders, not the shrunken ones, so a smaller corner still shows its
    // whole picture.
    const auto uvCuts = Cuts(sprite.Uv(), topLeft * uvPerUnit, bottomRight * uvPerUnit);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell{{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
            // Row 0 is the bottom one on screen but the last one in the texture, hence the
            // reversed row index.
            const Rect uv{{uvCuts[column].x, uvCuts[2 - row].y},
                          {uvCuts[column + 1].x, uvCuts[3 - row].y}};
            DrawPart(painter, placement, cell, shown, color, &sprite.GetTexture(), uv);
        }
    }
}

} // namespace

void Image::Describe(TypeBuilder<Image>& type) {
    type.Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillFrom", &Image::fillFrom);
}

void Image::Paint(Painter& painter, const Placement& placement, Color tint) const {
    const Sprite* look = (overrideSprite ? overrideSprite : sprite).Get();
    const Rect area =
        look && preserveAspect ? WithShapeOf(look->Size(), placement.rect) : placement.rect;
    const Color drawn = GetColor() * tint;
    if (look)
        DrawSliced(painter, placement, area, FilledPart(area), drawn, *look);
    else
        DrawPart(painter, placement, area, FilledPart(area), drawn, nullptr, WholeTexture);
}

Rect Image::FilledPart(Rect whole) const {
    const int axis = fillFrom == FillFrom::Left || fillFrom == FillFrom::Right ? 0 : 1;
    // With a width of 200 and a fill of 0.25 from the left, 150 comes off the right end and 50
    // remains.
    const float cut = whole.Size()[axis] * (1 - fillAmount);
    if (fillFrom == FillFrom::Left || fillFrom == FillFrom::Bottom)
        whole.max[axis] -= cut;
    else
        whole.min[axis] += cut;
    return whole;
}

void RawImage::Describe(TypeBuilder<RawImage>& type) {
    type.Base<Graphic>()
        .Field("texture", &RawImage::texture)
        .Field("preserveAspect", &RawImage::preserveAspect);
}

void RawImage::Paint(Painter& painter, const Placement& placement, Color tint) const {
    if (!texture)
        return;
    const Rect area =
        preserveAspect ? WithShapeOf(texture->Size(), placement.rect) : placement.rect;
    // The area is passed twice because a raw image has no partial fill.
    DrawPart(painter, placement, area, area, GetColor() * tint, texture.Get(), WholeTexture);
}

} // namespace Platform
