/*
 * Holds a picture in memory and tracks which part of it has changed. Update writes to the pixels
 * and widens the changed area; TakeChanges hands that area over and clears it, so the GPU's copy
 * can follow. A render target is a bitmap with a size but no bytes, and takes no updates.
 */
#include "platform/graphics/Texture.h"

namespace Platform {

void Texture::Describe(TypeBuilder<Texture>& type) {
    const auto import = [](const AssetFile& file) -> std::unique_ptr<Asset> {
        return FromBytes(file.bytes);
    };
    type.Base<Asset>().Attribute(Importer{{".png", ".jpg", ".jpeg"}, import});
}

Texture::Texture(Bitmap pixels) : pixels(std::move(pixels)) {}

std::unique_ptr<Texture> Texture::FromBytes(std::string_view file) {
    return std::make_unique<Texture>(Bitmap::Decode(file));
}

std::unique_ptr<Texture> Texture::RenderTarget(int width, int height) {
    Bitmap sizeOnly;
    sizeOnly.width = std::clamp(width, 1, Bitmap::LargestSide);
    sizeOnly.height = std::clamp(height, 1, Bitmap::LargestSide);
    return std::make_unique<Texture>(std::move(sizeOnly));
}

void Texture::Update(int x, int y, const Bitmap& patch) {
    // Subtracting from the side avoids the overflow that x + width could have. At x = 1000 of
    // 1024, a width of 24 fits and 25 does not.
    const bool fits =
        x >= 0 && y >= 0 && patch.width <= Width() - x && patch.height <= Height() - y;
    if (!fits || patch.format != pixels.format || IsRenderTarget())
        throw ArgumentError("The patch does not fit the texture");
    if (patch.bytes.empty())
        return;
    for (int row = 0; row < patch.height; ++row) {
        std::copy_n(patch.Address(0, row), patch.width * patch.BytesPerPixel(),
                    pixels.Address(x, y + row));
    }
    const Rect area{{x, y}, {x + patch.width, y + patch.height}};
    // One rectangle covers what changed: x from 0 to 10 and then 50 to 60 gives 0 to 60.
    const Rect earlier = changed.value_or(area);
    changed = Rect{glm::min(earlier.min, area.min), glm::max(earlier.max, area.max)};
}

} // namespace Platform
