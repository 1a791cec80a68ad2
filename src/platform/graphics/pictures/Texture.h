#pragma once

#include "platform/graphics/pictures/Bitmap.h"
#include "platform/scene/assets/Asset.h"

namespace Platform {

/// The whole of a texture, in texture coordinates: (0, 0) is its top left corner.
inline const Rect WholeTexture{{0, 0}, {1, 1}};

/// A picture to draw with. Its pixels move to the GPU when it is first drawn, and no copy is kept.
class Texture final : public Asset {
public:
    /// Pixels that wait for the GPU, and the place of their top left corner.
    struct Patch {
        glm::ivec2 corner;
        Bitmap pixels;
    };

    static void Describe(TypeBuilder<Texture>& type);

    explicit Texture(Bitmap pixels);
    /// In colour. Only the parts that Update has filled may be drawn.
    explicit Texture(glm::ivec2 size);
    /// From a PNG or JPEG file. Throws FormatError.
    static std::unique_ptr<Texture> FromBytes(std::string_view file);
    /// For a camera to draw into.
    static std::unique_ptr<Texture> RenderTarget(int width, int height);

    int Width() const { return size.x; }
    int Height() const { return size.y; }
    Vector2 Size() const { return size; }
    PixelFormat Format() const { return format; }
    bool IsRenderTarget() const { return renderTarget; }

    /// Puts `patch` in with its top left corner at (x, y). Throws ArgumentError unless it fits and
    /// is of the same format. In colour it shrinks exactly when its edges lie on multiples of four.
    void Update(int x, int y, Bitmap patch);

    /// For the GPU's copy: what has been put in since the last call, in order.
    std::vector<Patch> TakePatches() const { return std::exchange(patches, {}); }

private:
    glm::ivec2 size;
    PixelFormat format = PixelFormat::Rgba;
    bool renderTarget = false;
    mutable std::vector<Patch> patches;
};

} // namespace Platform
