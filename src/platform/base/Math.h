#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <concepts>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

/// Space has y up, z forward and x to the right of forward. Lengths are metres, angles degrees.
namespace Platform {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

namespace Axis {
inline const Vector3 Right{1, 0, 0};
inline const Vector3 Up{0, 1, 0};
inline const Vector3 Forward{0, 0, 1};
} // namespace Axis

inline const Quaternion NoRotation{1, 0, 0, 0};

/// Components from 0 to 1, as displayed (sRGB), not multiplied by alpha. White by default.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

struct Rect {
    Vector2 min{0}, max{0};

    Vector2 Size() const { return max - min; }
    Vector2 Center() const { return (min + max) / 2.f; }
    bool Contains(Vector2 p) const {
        return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y;
    }
    bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }
    /// Empty when they do not overlap.
    Rect Intersection(const Rect& other) const {
        const Vector2 corner = glm::max(min, other.min);
        return {corner, glm::max(corner, glm::min(max, other.max))};
    }
    bool operator==(const Rect&) const = default;
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

/// `t` is held between 0 and 1.
float Lerp(float from, float to, float t);
Vector2 Lerp(Vector2 from, Vector2 to, float t);
Vector3 Lerp(Vector3 from, Vector3 to, float t);
Color Lerp(const Color& from, const Color& to, float t);
Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t);

/// Where `value` lies between the two ends, held between 0 and 1; 0 when the ends are equal.
float InverseLerp(float from, float to, float value);

/// Zero for a vector too short to have a direction.
Vector3 Normalized(Vector3 vector);

/// Turns about z, then x, then y.
Quaternion FromEuler(Vector3 degrees);
Quaternion AngleAxis(float degrees, Vector3 axis);
/// The rotation that points z along `forward`; none for a zero vector.
Quaternion LookRotation(Vector3 forward, Vector3 up = Axis::Up);

/// Converts to an integer type, stopping at its limits. Fractions are cut; not-a-number gives 0.
template <std::integral To, class From>
To Saturate(From value) {
    constexpr To Min = std::numeric_limits<To>::min(), Max = std::numeric_limits<To>::max();
    if constexpr (std::integral<From>)
        return std::in_range<To>(value) ? static_cast<To>(value) : value > 0 ? Max : Min;
    else if (value >= static_cast<From>(Max))
        return Max;
    else if (value <= static_cast<From>(Min))
        return Min;
    else
        return value == value ? static_cast<To>(value) : 0;
}

template <std::signed_integral T>
T SaturatingAdd(T a, std::type_identity_t<T> b) {
    T sum;
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral T>
T SaturatingSubtract(T a, std::type_identity_t<T> b) {
    T difference;
    if (!__builtin_sub_overflow(a, b, &difference))
        return difference;
    return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral T>
T SaturatingMultiply(T a, std::type_identity_t<T> b) {
    T product;
    if (!__builtin_mul_overflow(a, b, &product))
        return product;
    return (a < 0) == (b < 0) ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

/// These saturate. Halves round to the even neighbour.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

} // namespace Platform
