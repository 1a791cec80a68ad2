#pragma once

#include "platform/base/Math.h"

namespace Platform {

/// A place and an orientation.
struct Pose {
    Vector3 position{0};
    Quaternion rotation = NoRotation;

    bool operator==(const Pose&) const = default;
};

/// A box along the axes, for ruling things out quickly. It holds nothing by default.
struct Extent {
    Vector3 min{std::numeric_limits<float>::max()}, max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return min.x > max.x; }
    Vector3 Center() const { return (min + max) / 2.f; }
    Vector3 Size() const { return max - min; }
    Extent Grown(float margin) const { return {min - margin, max + margin}; }
    Extent Joined(const Extent& o) const { return {glm::min(min, o.min), glm::max(max, o.max)}; }
    bool Meets(const Extent& o) const {
        return min.z <= o.max.z && o.min.z <= max.z && min.y <= o.max.y && o.min.y <= max.y &&
               min.x <= o.max.x && o.min.x <= max.x;
    }
};

/// A box at any angle.
struct Box {
    /// Boxes this close count as touching, whatever rounding does to them far from the origin.
    static constexpr float Tolerance = 0.002f;

    struct Hit {
        /// The share of the motion that was made; 0 when they touch from the start.
        float fraction;
        /// Out of the box that was hit.
        Vector3 normal;
    };

    Vector3 center{0};
    Quaternion rotation = NoRotation;
    Vector3 halfSize{0};

    /// In the world, for a box given relative to `pose`.
    Box At(const Pose& pose) const;
    Box Moved(Vector3 offset) const { return {center + offset, rotation, halfSize}; }
    Extent Bounds() const;

    /// Where this box first touches `other` as it moves by `motion` without turning.
    std::optional<Hit> Sweep(Vector3 motion, const Box& other) const;
    bool Touches(const Box& other) const { return Sweep(Vector3(0), other).has_value(); }
    /// How far it must move along `normal` to be clear of `other`; negative when it is already.
    float DepthIn(const Box& other, Vector3 normal) const;

    /// One box in place of two that touch and whose tops are level; none for any others.
    std::optional<Box> JoinedIfLevel(const Box& other) const;
};

} // namespace Platform
