#pragma once

#include "platform/graphics/pictures/Texture.h"

namespace Platform {

/// A picture for widgets and particles. Small ones share textures, so that they draw together.
/// It is decoded when it is first drawn, so that closed windows cost neither time nor memory.
/// A file's ".meta" may give `{"border": [left, top, right, bottom]}` in pixels.
class Sprite final : public Asset {
public:
    /// Pictures are drawn at twice the size of the canvas.
    static constexpr float PixelsPerUnit = 2;

    static void Describe(TypeBuilder<Sprite>& type);

    /// From a PNG or JPEG file. Throws FormatError.
    explicit Sprite(std::string file, Vector4 borderPixels = Vector4(0));
    ~Sprite() override;

    const Texture& GetTexture() const;
    /// Where it lies in that texture.
    const Rect& Uv() const;

    /// In canvas units.
    Vector2 Size() const { return size; }
    /// The margins that slicing does not stretch: left, top, right and bottom, in canvas units.
    Vector4 Border() const { return border; }

private:
    struct Picture;

    const Picture& Decoded() const;

    std::unique_ptr<Picture> picture;
    Vector2 size;
    Vector4 border;
};

} // namespace Platform
