#pragma once

#include "platform/base/Math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Platform {

enum class PixelFormat {
    /// Four bytes, not multiplied by alpha.
    Rgba,
    /// One byte of coverage, which is drawn as white of that opacity.
    Alpha
};

/// Pixels in memory, row by row from the top.
struct Bitmap {
    static constexpr int LargestSide = 4096;

    Bitmap() = default;
    /// Transparent all over.
    Bitmap(int width, int height, PixelFormat format = PixelFormat::Rgba);

    /// From a PNG or JPEG file. Throws FormatError, also for one with a side over LargestSide.
    static Bitmap Decode(std::string_view file);
    /// The size of such a picture, without the cost of decoding it. Throws as Decode does, but
    /// overlooks damage in the middle of the file.
    static glm::ivec2 Measure(std::string_view file);
    std::string EncodePng() const;

    int BytesPerPixel() const { return format == PixelFormat::Rgba ? 4 : 1; }
    std::uint8_t* Address(int x, int y) { return &bytes[(y * width + x) * BytesPerPixel()]; }
    const std::uint8_t* Address(int x, int y) const {
        return &bytes[(y * width + x) * BytesPerPixel()];
    }
    Color At(int x, int y) const;

    int width = 0, height = 0;
    PixelFormat format = PixelFormat::Rgba;
    std::vector<std::uint8_t> bytes;
};

} // namespace Platform
