#pragma once

#include "platform/graphics/Texture.h"

namespace Platform {

/// A picture for widgets and particles. Small ones share textures, so that they draw together.
/// A file's ".meta" may give `{"border": [left, top, right, bottom]}` in pixels.
class Sprite final : public Asset {
public:
    /// Pictures are drawn at twice the size of the canvas.
    static constexpr float PixelsPerUnit = 2;

    static void Describe(TypeBuilder<Sprite>& type);

    explicit Sprite(Bitmap pixels, Vector4 borderPixels = Vector4(0));

    const Texture& GetTexture() const { return *texture; }
    /// Where it lies in that texture.
    const Rect& Uv() const { return uv; }

    /// In canvas units.
    Vector2 Size() const { return size; }
    /// The margins that slicing does not stretch: left, top, right and bottom, in canvas units.
    Vector4 Border() const { return border; }

private:
    std::shared_ptr<const Texture> texture;
    Rect uv = WholeTexture;
    Vector2 size;
    Vector4 border;
};

} // namespace Platform
