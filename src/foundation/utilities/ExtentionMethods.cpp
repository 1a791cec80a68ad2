/*
 * Small helpers for numbers, paths, colours and the clipboard. They keep no state here, and only
 * CopyToClipboard reaches outside, through the Device service.
 */
#include "foundation/utilities/ExtentionMethods.h"

#include "platform/device/Device.h"

#include <cmath>

namespace CorvexFramework::Core::ExtentionMethods {

bool IsValid(float number) {
    return std::isfinite(number);
}

std::string RemoveExtention(std::string_view path) {
    // Looking for separators too keeps a dot in a folder name from counting: in "dir.v2/readme"
    // the last match is the slash, so the path stays whole.
    const std::size_t last = path.find_last_of("./\\");
    return std::string(last != path.npos && path[last] == '.' ? path.substr(0, last) : path);
}

float Remap(float value, float from1, float to1, float from2, float to2) {
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

void CopyToClipboard(const std::string& text) {
    Service<Device>().SetClipboard(text);
}

Color SetAlpha(Color color, float alpha) {
    color.a = alpha;
    return color;
}

float DivideFloat(const BigInteger& a, const BigInteger& b, int precision) {
    if (b == 0)
        return 0;
    // The scaling comes before the whole-number division, to save the fraction: 1 / 3 at precision
    // 100 is 100 / 3 = 33, then 0.33.
    return static_cast<float>((a * precision / b).ToDouble()) / static_cast<float>(precision);
}

BigInteger BigPow(float coefficient, const BigInteger& baseValue, int exponent, int precision) {
    // 1.5 at precision 100 becomes 150 steps; squared, 22500 / 10000 leaves 2, so the base value
    // is doubled.
    const BigInteger steps = BigInteger::Truncate(static_cast<float>(precision) * coefficient);
    return baseValue * (BigInteger::Pow(steps, exponent) / BigInteger::Pow(precision, exponent));
}

} // namespace CorvexFramework::Core::ExtentionMethods
