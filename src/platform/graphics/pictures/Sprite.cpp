/*
 * Loads pictures for the interface in two stages. Constructing a Sprite only measures the file and
 * checks the border, so bad headers and borders fail at import. The first call of GetTexture or Uv
 * goes through Decoded, which gives up the file's bytes and puts the pixels either into a page of
 * the shared SpriteAtlas or into a texture of their own. Damage found that late can only be
 * logged, and the sprite keeps its measured size.
 */
#include "platform/graphics/pictures/Sprite.h"

#include "platform/base/Log.h"
#include "platform/base/reflection/Serialization.h"
#include "platform/scene/Engine.h"

namespace Platform {
namespace {

/// Packs pictures into shared pages, on shelves of similar height.
class SpriteAtlas {
public:
    /// Larger pictures are few, and would leave much of a page unused.
    static constexpr int LargestSide = 200;

    std::pair<std::shared_ptr<const Texture>, Rect> Add(const Bitmap& picture) {
        Bitmap padded = Pad(picture);
        Shelf& shelf = ShelfFor(padded.width, padded.height);
        // Reserves the width and yields the old end of the shelf. Padded sizes are multiples of
        // four, so every corner is one too, as Texture::Update asks for clean shrinking.
        const int left = std::exchange(shelf.used, shelf.used + padded.width);
        shelf.page->Update(left, shelf.top, std::move(padded));
        // The coordinates leave the padding out: a 10 x 10 picture placed first on a page spans
        // 4/512 to 14/512.
        const Vector2 corner(left + Margin, shelf.top + Margin);
        const Vector2 size(picture.width, picture.height);
        return {shelf.page, {corner / shelf.page->Size(), (corner + size) / shelf.page->Size()}};
    }

private:
    static constexpr int PageSide = 512;
    /// One pixel of the smallest mipmap, so that neighbours never bleed into each other.
    static constexpr int Margin = 4;

    struct Shelf {
        std::shared_ptr<Texture> page;
        int top, height, used = 0;
    };

    /// Repeats the edge pixels outwards, up to a multiple of the margin.
    static Bitmap Pad(const Bitmap& picture) {
        // Adds a margin on both sides and rounds up: 10 becomes 21 / 4 * 4 = 20. The picture
        // starts at 4, so columns 0 to 3 repeat its first and columns 14 to 19 its last.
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
            // A picture must fill more than half of the shelf's height: one of 40 takes padded
            // heights from 24 to 40, but leaves 20 to a lower shelf.
            const bool suits = height <= shelf.height && height * 2 > shelf.height;
            if (suits && shelf.used + width <= PageSide)
                return shelf;
        }
        if (!shelves.empty()) {
            // New shelves open only below the newest one. Older pages still fill up through the
            // shelves they have.
            const Shelf last = shelves.back();
            if (const int top = last.top + last.height; top + height <= PageSide)
                return shelves.emplace_back(Shelf{last.page, top, height});
        }
        const auto page = std::make_shared<Texture>(glm::ivec2(PageSide));
        // The reference holds only until another shelf is added, since the vector may then move.
        return shelves.emplace_back(Shelf{page, 0, height});
    }

    std::vector<Shelf> shelves;
};

std::unique_ptr<Asset> Import(const AssetFile& file) {
    const Vector4 border =
        file.meta.Has("border") ? FromJson<Vector4>(file.meta["border"]) : Vector4(0);
    return std::make_unique<Sprite>(file.bytes, border);
}

/// A clear pixel stands in for a picture that turns out to be damaged.
Bitmap DecodeOrLog(std::string_view file, const std::string& name) {
    try {
        return Bitmap::Decode(file);
    } catch (const FormatError& error) {
        Log::Error("{}: {}", name, error.what());
        return Bitmap(1, 1);
    }
}

} // namespace

/// The file until it is first drawn, and from then on the texture.
struct Sprite::Picture {
    std::string file;
    std::shared_ptr<const Texture> texture;
    Rect uv = WholeTexture;
};

void Sprite::Describe(TypeBuilder<Sprite>& type) {
    type.Base<Asset>().Attribute(Importer{{".png", ".jpg", ".jpeg"}, Import});
}

Sprite::Sprite(std::string file, Vector4 borderPixels)
    : picture(std::make_unique<Picture>(std::move(file))),
      size(Vector2(Bitmap::Measure(picture->file)) / PixelsPerUnit),
      border(borderPixels / PixelsPerUnit) {
    // Opposite margins may meet but not overlap. A picture 100 pixels wide is 50 units, so margins
    // of 60 and 50 pixels, 30 + 25 units, are refused.
    if (glm::any(glm::lessThan(border, Vector4(0))) || border.x + border.z > size.x ||
        border.y + border.w > size.y)
        throw FormatError("The border does not fit the picture");
}

Sprite::~Sprite() = default;

const Texture& Sprite::GetTexture() const {
    return *Decoded().texture;
}

const Rect& Sprite::Uv() const {
    return Decoded().uv;
}

const Sprite::Picture& Sprite::Decoded() const {
    // The texture marks the work as done, so decoding and packing happen once.
    if (picture->texture)
        return *picture;
    Bitmap pixels = DecodeOrLog(std::exchange(picture->file, {}), Path());
    if (std::max(pixels.width, pixels.height) > SpriteAtlas::LargestSide)
        picture->texture = std::make_shared<Texture>(std::move(pixels));
    else
        std::tie(picture->texture, picture->uv) = Service<SpriteAtlas>().Add(pixels);
    return *picture;
}

} // namespace Platform
