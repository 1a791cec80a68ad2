/*
 * Describes a texture's size and format and queues its pixels as patches until TakePatches
 * collects them. Every way of filling one goes through Update, which does the checking.
 */
#include "platform/graphics/pictures/Texture.h"

namespace Platform {

void Texture::Describe(TypeBuilder<Texture>& type) {
    const auto import = [](const AssetFile& file) -> std::unique_ptr<Asset> {
        return FromBytes(file.bytes);
    };
    type.Base<Asset>().Attribute(Importer{{".png", ".jpg", ".jpeg"}, import});
}

Texture::Texture(glm::ivec2 size) : size(glm::clamp(size, 1, Bitmap::LargestSide)) {}

Texture::Texture(Bitmap pixels) : Texture(glm::ivec2(pixels.width, pixels.height)) {
    // Must precede Update, which refuses a patch of another format.
    format = pixels.format;
    Update(0, 0, std::move(pixels));
}

std::unique_ptr<Texture> Texture::FromBytes(std::string_view file) {
    return std::make_unique<Texture>(Bitmap::Decode(file));
}

std::unique_ptr<Texture> Texture::RenderTarget(int width, int height) {
    auto texture = std::make_unique<Texture>(glm::ivec2(width, height));
    texture->renderTarget = true;
    return texture;
}

void Texture::Update(int x, int y, Bitmap patch) {
    // Subtracting from the size avoids overflow in x + width. On a 512 pixel page, a patch 20 wide
    // fits up to x = 492.
    const bool fits =
        x >= 0 && y >= 0 && patch.width <= Width() - x && patch.height <= Height() - y;
    if (!fits || patch.format != format || renderTarget)
        throw ArgumentError("The patch does not fit the texture");
    if (!patch.bytes.empty())
        patches.push_back({{x, y}, std::move(patch)});
}

} // namespace Platform
