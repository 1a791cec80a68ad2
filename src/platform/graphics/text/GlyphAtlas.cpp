/*
 * Keeps rasterized glyphs on shared pages and remembers where each one lies. Get rasterizes a key
 * once, and Add pads it and places it on a shelf. When the pages outgrow their limit, everything
 * is dropped in the Input phase, so a Picture must not be kept beyond that point.
 */
#include "platform/graphics/text/GlyphAtlas.h"

#include "platform/scene/Engine.h"

namespace Platform {
namespace {

/// Beyond this, one frame's further glyphs are left out.
constexpr std::size_t MostPages = 16;
constexpr int ShelfStep = 8;

/// With a clear pixel all round, so that filtering fades its edges and takes in no neighbour.
Bitmap Pad(const GlyphBitmap& glyph) {
    Bitmap padded(glyph.width + 2, glyph.height + 2, PixelFormat::Alpha);
    for (int row = 0; row < glyph.height; ++row)
        std::copy_n(&glyph.coverage[row * glyph.width], glyph.width, padded.Address(1, row + 1));
    return padded;
}

} // namespace

GlyphAtlas::GlyphAtlas() {
    Engine::Current().At(FramePhase::Input).Add(this, &GlyphAtlas::EmptyIfOvergrown);
}

GlyphAtlas::Picture GlyphAtlas::Get(const GlyphKey& key) {
    const auto [entry, isNew] = pictures.try_emplace(key);
    // Blank glyphs and those that found no room are remembered too, and are not tried again until
    // the atlas is emptied.
    if (isNew)
        entry->second = Add(Service<Font>().Rasterize(key));
    return entry->second;
}

GlyphAtlas::Picture GlyphAtlas::Add(const GlyphBitmap& glyph) {
    if (glyph.coverage.empty())
        return {};
    const Bitmap padded = Pad(glyph);
    Shelf* shelf = FindShelf(padded.width, padded.height);
    if (!shelf)
        return {};

    shelf->page->Update(shelf->used, shelf->top, padded);
    const Vector2 corner(shelf->used, shelf->top), size(padded.width, padded.height);
    shelf->used += padded.width;

    // The quad includes the clear border. A glyph 12 high with `top` 12 is padded to 14, so it
    // reaches from -1 to 13.
    const Vector2 bottomLeft(glyph.left - 1, glyph.top + 1 - padded.height);
    const float side = PageSide;
    return {shelf->page, {corner / side, (corner + size) / side}, {bottomLeft, bottomLeft + size}};
}

GlyphAtlas::Shelf* GlyphAtlas::FindShelf(int width, int height) {
    // Rounding lets similar glyphs share a shelf: 14 becomes 16.
    height = (height + ShelfStep - 1) / ShelfStep * ShelfStep;
    if (std::max(width, height) > PageSide)
        return nullptr;
    for (Shelf& shelf : shelves) {
        if (shelf.height == height && shelf.used + width <= PageSide)
            return &shelf;
    }

    // Emptying the atlas leaves `nextShelfTop` stale, but having no pages leads here, where it is
    // reset.
    if (pages.empty() || nextShelfTop + height > PageSide) {
        if (pages.size() == MostPages)
            return nullptr;
        // Starting from a clear bitmap gives the page its Alpha format, without which Update would
        // refuse the glyphs.
        pages.push_back(std::make_unique<Texture>(Bitmap(PageSide, PageSide, PixelFormat::Alpha)));
        nextShelfTop = 0;
    }
    shelves.push_back({pages.back().get(), nextShelfTop, height, 0});
    nextShelfTop += height;
    return &shelves.back();
}

void GlyphAtlas::EmptyIfOvergrown() {
    if (pages.size() <= PagesKept)
        return;
    pictures.clear();
    shelves.clear();
    pages.clear();
}

} // namespace Platform
