#pragma once

#include "platform/graphics/pictures/Sprite.h"
#include "platform/graphics/pictures/Texture.h"
#include "platform/widgets/Graphic.h"

namespace Platform {

/// A sprite, nine-sliced when it has borders, or with no sprite a plain colour.
class Image final : public Graphic {
public:
    enum class FillFrom { Left, Right, Bottom, Top };

    static void Describe(TypeBuilder<Image>& type);

    Image() : Graphic(true) {}

    Ref<Sprite> GetSprite() const { return sprite; }
    void SetSprite(Ref<Sprite> newSprite) { sprite = std::move(newSprite); }
    /// Shown in place of its own sprite until it is emptied: a control's passing look.
    void SetOverrideSprite(Ref<Sprite> look) { overrideSprite = std::move(look); }

    /// The share of it that is drawn; the rest is cut off.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }

    void Paint(Painter& painter, const Placement& placement, Color tint) const override;

private:
    Rect FilledPart(Rect whole) const;

    Ref<Sprite> sprite, overrideSprite;
    bool preserveAspect = false;
    float fillAmount = 1;
    FillFrom fillFrom = FillFrom::Left;
};

/// A whole texture, such as a download or what a camera draws. With none it draws nothing.
class RawImage final : public Graphic {
public:
    static void Describe(TypeBuilder<RawImage>& type);

    RawImage() : Graphic(true) {}

    Ref<Texture> GetTexture() const { return texture; }
    void SetTexture(Ref<Texture> newTexture) { texture = std::move(newTexture); }

    void Paint(Painter& painter, const Placement& placement, Color tint) const override;

private:
    Ref<Texture> texture;
    bool preserveAspect = false;
};

} // namespace Platform
