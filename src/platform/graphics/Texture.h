#pragma once

#include "platform/graphics/Bitmap.h"
#include "platform/scene/assets/Asset.h"

namespace Platform {

/// The whole of a texture, in texture coordinates: (0, 0) is its top left corner.
inline const Rect WholeTexture{{0, 0}, {1, 1}};

/// A picture to draw with. It reaches the GPU only when it is first drawn.
class Texture final : public Asset {
public:
    static void Describe(TypeBuilder<Texture>& type);

    explicit Texture(Bitmap pixels);
    /// From a PNG or JPEG file. Throws FormatError.
    static std::unique_ptr<Texture> FromBytes(std::string_view file);
    /// For a camera to draw into; it has no pixels in memory.
    static std::unique_ptr<Texture> RenderTarget(int width, int height);

    int Width() const { return pixels.width; }
    int Height() const { return pixels.height; }
    Vector2 Size() const { return {Width(), Height()}; }
    const Bitmap& Pixels() const { return pixels; }
    bool IsRenderTarget() const { return pixels.bytes.empty(); }

    /// Copies `patch` in with its top left corner at (x, y). Throws ArgumentError unless it fits
    /// and is of the same format.
    void Update(int x, int y, const Bitmap& patch);

    /// For the GPU's copy: the pixels that were updated since the last call.
    std::optional<Rect> TakeChanges() const { return std::exchange(changed, std::nullopt); }

private:
    Bitmap pixels;
    mutable std::optional<Rect> changed;
};

} // namespace Platform
