/*
 * Makes sprites from picture files and packs the small ones into shared pages. The importer
 * decodes the file and checks its border; the constructor then gives a large picture its own
 * texture, or has the atlas pad it, find a shelf and copy it in. A sprite shares ownership of its
 * page and keeps the part of it that holds the picture.
 */
#include "platform/graphics/Sprite.h"

#include "platform/base/reflection/Serialization.h"
#include "platform/scene/Engine.h"

namespace Platform {
namespace {

/// Packs pictures into shared pages, on shelves of similar height.
class SpriteAtlas {
public:
    // Pad turns 500 into 508, so two of the largest pictures still fit side by side on a page:
    // 1016 of 1024.
    static constexpr int LargestSide = 500;

    std::pair<std::shared_ptr<const Texture>, Rect> Add(const Bitmap& picture) {
        const Bitmap padded = Pad(picture);
        Shelf& shelf = ShelfFor(padded.width, padded.height);
        shelf.page->Update(shelf.used, shelf.top, padded);
        const Vector2 corner(shelf.used + Margin, shelf.top + Margin);
        const Vector2 size(picture.width, picture.height);
        shelf.used += padded.width;
        // The coordinates leave out the padding. A 10 pixel wide picture at the start of a shelf
        // takes up 20 pixels and spans 4/1024 to 14/1024.
        return {shelf.page, {corner / shelf.page->Size(), (corner + size) / shelf.page->Size()}};
    }

private:
    static constexpr int PageSide = 1024;
    /// One pixel of the smallest mipmap, so that neighbours never bleed into each other.
    static constexpr int Margin = 4;

    struct Shelf {
        std::shared_ptr<Texture> page;
        // `used` is the x at which the next picture goes.
        int top, height, used = 0;
    };

    /// Repeats the edge pixels outwards, up to a multiple of the margin.
    static Bitmap Pad(const Bitmap& picture) {
        // Room for a margin on both sides, rounded up: 10 becomes 18, then 20. Multiples of the
        // margin keep each picture aligned to the mipmap's pixels.
        const auto grow = [](int side) { return (side + 3 * Margin - 1) / Margin * Margin; };
        Bitmap padded(grow(picture.width), grow(picture.height));
        for (int y = 0; y < padded.height; ++y) {
            const int row = std::clamp(y - Margin, 0, picture.height - 1);
            for (int x = 0; x < padded.width; ++x) {
                const int column = std::clamp(x - Margin, 0, picture.width - 1);
                std::memcpy(padded.Address(x, y), picture.Address(column, row), 4);
            }
        }
        return padded;
    }

    Shelf& ShelfFor(int width, int height) {
        for (Shelf& shelf : shelves) {
            // A picture must fill more than half of the shelf's height: a shelf of 40 takes 24 but
            // not 20.
            const bool suits = height <= shelf.height && height * 2 > shelf.height;
            if (suits && shelf.used + width <= PageSide)
                return shelf;
        }
        if (!shelves.empty()) {
            // A copy, because emplace_back may move the shelves while the new one is being added.
            // Only the last shelf can have free space below it.
            const Shelf last = shelves.back();
            if (const int top = last.top + last.height; top + height <= PageSide)
                return shelves.emplace_back(Shelf{last.page, top, height});
        }
        const auto page = std::make_shared<Texture>(Bitmap(PageSide, PageSide));
        return shelves.emplace_back(Shelf{page, 0, height});
    }

    std::vector<Shelf> shelves;
};

std::unique_ptr<Asset> Import(const AssetFile& file) {
    Bitmap pixels = Bitmap::Decode(file.bytes);
    const Vector4 border =
        file.meta.Has("border") ? FromJson<Vector4>(file.meta["border"]) : Vector4(0);
    // Opposite margins may meet but not overlap: 12 and 9 are too much for a width of 20.
    if (glm::any(glm::lessThan(border, Vector4(0))) || border.x + border.z > pixels.width ||
        border.y + border.w > pixels.height)
        throw FormatError("The border does not fit the picture");
    return std::make_unique<Sprite>(std::move(pixels), border);
}

} // namespace

void Sprite::Describe(TypeBuilder<Sprite>& type) {
    type.Base<Asset>().Attribute(Importer{{".png", ".jpg", ".jpeg"}, Import});
}

Sprite::Sprite(Bitmap pixels, Vector4 borderPixels)
    : size(Vector2(pixels.width, pixels.height) / PixelsPerUnit),
      border(borderPixels / PixelsPerUnit) {
    // Pad copies four bytes for each pixel, so other formats must not get through.
    if (pixels.bytes.empty() || pixels.format != PixelFormat::Rgba)
        throw ArgumentError("A sprite needs colour pixels");
    if (std::max(pixels.width, pixels.height) > SpriteAtlas::LargestSide)
        texture = std::make_shared<Texture>(std::move(pixels));
    else
        std::tie(texture, uv) = Service<SpriteAtlas>().Add(pixels);
}

} // namespace Platform
