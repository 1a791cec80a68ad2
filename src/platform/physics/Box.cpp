/*
 * Tests turned boxes against each other by comparing their shadows on the fifteen lines that can
 * separate two boxes. A sweep finds the latest moment at which a gap between shadows closes and
 * the earliest at which one opens again; the boxes meet if the first comes no later than the
 * second. Depths and bounds are built from the same half axes, and level neighbours are merged in
 * the first box's own space.
 */
#include "platform/physics/Box.h"

#include <array>

namespace Platform {
namespace {

/// From a box's centre to the middles of three of its faces.
glm::mat3 HalfAxes(const Box& box) {
    const glm::mat3 axes = glm::mat3_cast(box.rotation);
    return {axes[0] * box.halfSize.x, axes[1] * box.halfSize.y, axes[2] * box.halfSize.z};
}

/// Half the length of a box's shadow on a line.
float Reach(const glm::mat3& halfAxes, Vector3 line) {
    // The row product is the line's dot product with each half axis: half sizes (1, 2, 3),
    // unturned, on the line (0.6, 0.8, 0) give 0.6 + 1.6 + 0 = 2.2.
    const Vector3 parts = glm::abs(line * halfAxes);
    return parts.x + parts.y + parts.z;
}

/// If two boxes are apart, their shadows are apart on one of these. Those of `other`'s faces come
/// first; parallel edges give a zero vector.
std::array<Vector3, 15> SeparatingLines(const Box& box, const Box& other) {
    const glm::mat3 own = glm::mat3_cast(box.rotation), others = glm::mat3_cast(other.rotation);
    std::array<Vector3, 15> lines;
    for (int i = 0; i < 3; ++i) {
        lines[i] = others[i];
        lines[3 + i] = own[i];
        for (int j = 0; j < 3; ++j) {
            const Vector3 across = glm::cross(own[i], others[j]);
            lines[6 + 3 * i + j] =
                glm::length(across) > 1e-3f ? glm::normalize(across) : Vector3(0);
        }
    }
    return lines;
}

} // namespace

Box Box::At(const Pose& pose) const {
    return {pose.position + pose.rotation * center, pose.rotation * rotation, halfSize};
}

Extent Box::Bounds() const {
    const glm::mat3 axes = HalfAxes(*this);
    const Vector3 half = glm::abs(axes[0]) + glm::abs(axes[1]) + glm::abs(axes[2]);
    return {center - half, center + half};
}

std::optional<Box::Hit> Box::Sweep(Vector3 motion, const Box& other) const {
    // A later line must be clearly better, so that rounding cannot tilt the normal of flat ground.
    constexpr float Margin = 1e-4f;

    const glm::mat3 ownAxes = HalfAxes(*this), otherAxes = HalfAxes(other);
    std::optional<Hit> entry;
    float exit = 1, leastDepth = std::numeric_limits<float>::max();
    Vector3 wayOut = Axis::Up;

    for (const Vector3 line : SeparatingLines(*this, other)) {
        if (line == Vector3(0))
            continue;
        const float offset = glm::dot(center - other.center, line);
        const Vector3 outward = offset < 0 ? -line : line;
        const float reach = Reach(ownAxes, line) + Reach(otherAxes, line) + Tolerance;
        // For two unit cubes 3 apart and a motion of 4 straight at the other, reach is 1.002, the
        // gap 1.998 and the fraction 0.4995.
        const float gap = std::abs(offset) - reach, approach = -glm::dot(motion, outward);

        // The motion ends before this gap closes, so one such line rules out a hit.
        if (gap > 0 && gap > approach)
            return std::nullopt;
        if (gap > 0 && (!entry || gap / approach > entry->fraction + Margin / approach))
            entry = {gap / approach, outward};
        // Moving in, the shadows part after the gap and both reaches twice over; moving away, a
        // negative gap over a negative approach gives the share at which they part.
        if (approach != 0)
            exit = std::min(exit, (approach > 0 ? gap + 2 * reach : gap) / approach);
        if (-gap < leastDepth - Margin) {
            leastDepth = -gap;
            wayOut = outward;
        }
    }
    // No line showed a gap, so the boxes touch already, and the shallowest overlap gives the
    // normal whichever way the motion goes.
    if (!entry)
        return Hit{0, wayOut};
    return entry->fraction <= exit ? entry : std::nullopt;
}

float Box::DepthIn(const Box& other, Vector3 normal) const {
    return Reach(HalfAxes(*this), normal) + Reach(HalfAxes(other), normal) -
           glm::dot(center - other.center, normal);
}

std::optional<Box> Box::JoinedIfLevel(const Box& other) const {
    constexpr float Slack = 0.01f;
    // Opposite quaternions stand for the same turn, hence the absolute value; equal ones pass even
    // if rounding leaves their product short of 1.
    if (std::abs(glm::dot(rotation, other.rotation)) < 1 - 1e-7f && rotation != other.rotation)
        return std::nullopt;

    // In this box's own space both are taken as unturned, so "top" means its own y axis, not the
    // world's.
    const Vector3 offset = glm::conjugate(rotation) * (other.center - center);
    const Extent own{-halfSize, halfSize}, others{offset - other.halfSize, offset + other.halfSize};
    if (std::abs(own.max.y - others.max.y) > Slack || !own.Grown(Slack).Meets(others))
        return std::nullopt;
    const Extent both = own.Joined(others);
    return Box{center + rotation * both.Center(), rotation, both.Size() / 2.f};
}

} // namespace Platform
