/*
 * Measures and draws characters with FreeType from a regular and a bold face. Advance works in
 * unscaled font units and caches its answers, so it does not depend on the size that Rasterize
 * last set. Rasterize thickens the outline before turning it into coverage, and Advance widens the
 * step by the same weight. A glyph that cannot be loaded or rendered comes back empty.
 */
#include "platform/graphics/text/Font.h"

#include "platform/base/Errors.h"

#include <fmt/format.h>
#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_STROKER_H

#include <cmath>
#include <unordered_map>

namespace Platform {
namespace {

/// FreeType counts in 64ths of a pixel.
FT_Pos ToFixed(float pixels) {
    return std::lround(pixels * 64);
}

struct Face {
    Face(FT_Library library, const char* name, float weight) : weight(weight) {
        const std::string file = fmt::format("{}/{}", VAULTRIX_FONT_FOLDER, name);
        if (FT_New_Face(library, file.c_str(), 0, &handle) != 0)
            throw FileNotFoundError(fmt::format("Cannot read the font {}", file));
    }

    /// Freed with its library.
    FT_Face handle = nullptr;
    /// In ems, added all round: even the typeface's bold is too thin to carry an outline.
    float weight;
    std::unordered_map<FT_UInt, float> advances;
};

FT_Library StartFreeType() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        throw Error("Cannot start FreeType");
    return library;
}

GlyphBitmap CopyBitmap(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& source = glyph.bitmap;
    GlyphBitmap bitmap{static_cast<int>(source.width), static_cast<int>(source.rows), glyph.left,
                       glyph.top};
    for (int row = 0; row < bitmap.height; ++row) {
        // Rows lie `pitch` bytes apart, which may differ from the width, so they are copied one by
        // one into a tight array.
        const unsigned char* start = source.buffer + row * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), start, start + bitmap.width);
    }
    return bitmap;
}

} // namespace

struct Font::Faces {
    Face& Of(bool isBold) { return isBold ? bold : regular; }

    // Declared first because both faces are opened from it. If one fails to open, the library is
    // still released.
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library{StartFreeType(),
                                                                         FT_Done_FreeType};
    Face regular{library.get(), "Comfortaa-Regular.ttf", 0.012f};
    Face bold{library.get(), "Comfortaa-Bold.ttf", 0.022f};
};

Font::Font() : faces(std::make_unique<Faces>()) {}
Font::~Font() = default;

float Font::Advance(char32_t code, bool bold) {
    Face& face = faces->Of(bold);
    // Keyed by glyph index, so all characters the face lacks share the entry of glyph 0. An
    // advance that cannot be read stays cached as 0.
    const auto [entry, isNew] = face.advances.try_emplace(FT_Get_Char_Index(face.handle, code));
    FT_Fixed units = 0;
    // With 1000 units to the em, 600 units in the regular face give 0.6 + 0.012 = 0.612 ems.
    if (isNew && FT_Get_Advance(face.handle, entry->first, FT_LOAD_NO_SCALE, &units) == 0)
        entry->second = static_cast<float>(units) / face.handle->units_per_EM + face.weight;
    return entry->second;
}

GlyphBitmap Font::Rasterize(const GlyphKey& key) {
    const Face& face = faces->Of(key.bold);
    FT_Glyph glyph = nullptr;
    // Embedded bitmaps are refused because the stroker needs an outline.
    if (FT_Set_Pixel_Sizes(face.handle, 0, key.size) != 0 ||
        FT_Load_Char(face.handle, key.code, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face.handle->glyph, &glyph) != 0)
        return {};

    if (FT_Stroker stroker = nullptr; FT_Stroker_New(faces->library.get(), &stroker) == 0) {
        // The radius is in pixels: the regular face at size 50 with `grow` 4 gets 0.6 + 1 = 1.6,
        // or 102 in fixed point.
        FT_Stroker_Set(stroker, ToFixed(face.weight * key.size + key.grow / 4.f),
                       FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Replaces the glyph with its outer border and frees the old one. If this fails, the glyph
        // stays as it was and is drawn without thickening.
        FT_Glyph_StrokeBorder(&glyph, stroker, /*inside*/ false, /*destroy*/ true);
        FT_Stroker_Done(stroker);
    }

    GlyphBitmap bitmap;
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy*/ true) == 0)
        bitmap = CopyBitmap(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    // Frees the rendered glyph, or the outline if rendering failed. It must follow the copy, which
    // reads the glyph's own buffer.
    FT_Done_Glyph(glyph);
    return bitmap;
}

} // namespace Platform
