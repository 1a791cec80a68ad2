/*
 * Holds pixels and converts them from and to picture files with stb. Measure checks the signature,
 * the header, the size and the end marker, and Decode runs it first, so an oversized picture is
 * refused before memory is spent on its pixels.
 */
#include "platform/graphics/pictures/Bitmap.h"

#include "platform/base/Errors.h"

#include <stb_image.h>
#include <stb_image_write.h>

namespace Platform {
namespace {

const stbi_uc* DataOf(std::string_view file) {
    return reinterpret_cast<const stbi_uc*>(file.data());
}

} // namespace

// The byte count relies on `format` being declared, and so initialized, before `bytes`. Widening
// the width first keeps the product out of int arithmetic.
Bitmap::Bitmap(int width, int height, PixelFormat format)
    : width(width),
      height(height),
      format(format),
      bytes(static_cast<std::size_t>(width) * height * BytesPerPixel()) {}

glm::ivec2 Bitmap::Measure(std::string_view file) {
    int width = 0, height = 0;
    const bool isPng = file.starts_with("\x89PNG"), isJpeg = file.starts_with("\xFF\xD8");
    if (!(isPng || isJpeg) ||
        !stbi_info_from_memory(DataOf(file), Saturate<int>(file.size()), &width, &height, nullptr))
        throw FormatError("Not a PNG or JPEG picture");
    if (std::max(width, height) > LargestSide)
        throw FormatError(fmt::format("A picture of {} x {} is too large", width, height));
    // Searching backwards finds the end marker quickly, even when other data follows it.
    if (file.rfind(isPng ? "IEND" : "\xFF\xD9") == file.npos)
        throw FormatError("The picture is cut short");
    return {width, height};
}

Bitmap Bitmap::Decode(std::string_view file) {
    glm::ivec2 size = Measure(file);
    // Asking for 4 channels makes stb expand grey and opaque pictures too, so the result matches
    // the Rgba layout of `bitmap`.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(DataOf(file), Saturate<int>(file.size()), &size.x, &size.y, nullptr,
                              4),
        stbi_image_free);
    if (!pixels)
        throw FormatError("The picture is damaged");
    Bitmap bitmap(size.x, size.y);
    std::copy_n(pixels.get(), bitmap.bytes.size(), bitmap.bytes.begin());
    return bitmap;
}

std::string Bitmap::EncodePng() const {
    std::string file;
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
    };
    // A stride of 0 tells stb that rows are tightly packed. An Alpha bitmap becomes a greyscale
    // PNG, and the string stays empty if encoding fails.
    stbi_write_png_to_func(append, &file, width, height, BytesPerPixel(), bytes.data(), 0);
    return file;
}

Color Bitmap::At(int x, int y) const {
    const std::uint8_t* pixel = Address(x, y);
    if (format == PixelFormat::Alpha)
        return {1, 1, 1, pixel[0] / 255.f};
    return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, pixel[3] / 255.f};
}

} // namespace Platform
