#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Platform {

/// One picture of one character.
struct GlyphKey {
    char32_t code = 0;
    bool bold = false;
    /// Pixels to the em.
    int size = 0;
    /// How far the shape is grown on every side, in quarters of a pixel.
    int grow = 0;

    auto operator<=>(const GlyphKey&) const = default;
};

struct GlyphBitmap {
    int width = 0, height = 0;
    /// Of the top left corner, in pixels to the right of the pen and above the baseline.
    int left = 0, top = 0;
    /// Row by row from the top.
    std::vector<std::uint8_t> coverage;
};

/// The service that holds the program's typeface. A character that it lacks is shown as a box.
class Font {
public:
    /// In ems. They put capitals in the middle of a line.
    static constexpr float Ascent = 1, Descent = 0.22f;

    /// Throws FileNotFoundError when the font's files cannot be read.
    Font();
    ~Font();

    /// How far the character moves the pen, in ems.
    float Advance(char32_t code, bool bold);
    GlyphBitmap Rasterize(const GlyphKey& key);

private:
    struct Faces;
    std::unique_ptr<Faces> faces;
};

} // namespace Platform
