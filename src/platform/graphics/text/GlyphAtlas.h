#pragma once

#include "platform/graphics/pictures/Texture.h"
#include "platform/graphics/text/Font.h"

#include <map>

namespace Platform {

/// The service that keeps the glyphs drawn so far in textures. It adds pages as it needs them;
/// when it has too many, it empties itself between two frames.
class GlyphAtlas final : public virtual Object {
public:
    static constexpr int PageSide = 1024;
    /// It is emptied after a frame that leaves it with more.
    static constexpr std::size_t PagesKept = 4;

    struct Picture {
        /// Null when there is nothing to draw. It lasts until the frame's end.
        const Texture* texture = nullptr;
        Rect uv;
        /// In pixels from the pen, with y up.
        Rect area;
    };

    GlyphAtlas();

    Picture Get(const GlyphKey& key);

    std::size_t GlyphCount() const { return pictures.size(); }
    std::size_t PageCount() const { return pages.size(); }

private:
    /// A row of glyphs of about one height.
    struct Shelf {
        Texture* page;
        int top, height, used;
    };

    Picture Add(const GlyphBitmap& glyph);
    Shelf* FindShelf(int width, int height);
    void EmptyIfOvergrown();

    std::map<GlyphKey, Picture> pictures;
    std::vector<std::unique_ptr<Texture>> pages;
    std::vector<Shelf> shelves;
    /// On the last page.
    int nextShelfTop = 0;
};

} // namespace Platform
