/*
 * Turns text into colours, blends values, builds rotations and rounds numbers. The vector and
 * colour blends go component by component through the float Lerp, which is where t is clamped. The
 * rotation builders pass directions through Normalized, so a vector too short to have a direction
 * arrives as exact zero and can be tested with ==. Rounding leaves the range of int to Saturate.
 */
#include "platform/base/Math.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace Platform {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Stopping short of the end means that a character was no hex digit.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        return std::nullopt;
    // Six digits get an opaque alpha in the low byte, so both forms unpack alike: #FF8000 becomes
    // 0xFF8000FF, then 1, 128/255, 0 and 1.
    if (text.size() == 7)
        bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) {
        return static_cast<float>(bits >> shift & 0xFF) / 255;
    };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

float Lerp(float from, float to, float t) {
    return std::lerp(from, to, Clamp01(t));
}

Vector2 Lerp(Vector2 from, Vector2 to, float t) {
    return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t)};
}

Vector3 Lerp(Vector3 from, Vector3 to, float t) {
    return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t), Lerp(from.z, to.z, t)};
}

Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t),
            Lerp(from.a, to.a, t)};
}

Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

Vector3 Normalized(Vector3 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector3(0);
}

Quaternion FromEuler(Vector3 degrees) {
    return AngleAxis(degrees.y, Axis::Up) * AngleAxis(degrees.x, Axis::Right) *
           AngleAxis(degrees.z, Axis::Forward);
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    return glm::normalize(glm::angleAxis(glm::radians(degrees), Normalized(axis)));
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalized(forward);
    if (z == Vector3(0))
        return NoRotation;
    Vector3 x = Normalized(glm::cross(up, z));
    // When up runs along forward the cross product vanishes, so a world axis takes its place; the
    // 0.9 test keeps that axis from being parallel to z as well.
    if (x == Vector3(0))
        x = Normalized(glm::cross(std::abs(z.z) < 0.9f ? Axis::Forward : Axis::Up, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

int RoundToInt(double value) {
    return Saturate<int>(std::nearbyint(value));
}

int FloorToInt(double value) {
    return Saturate<int>(std::floor(value));
}

int CeilToInt(double value) {
    return Saturate<int>(std::ceil(value));
}

} // namespace Platform
