#pragma once

#include <cstdint>

namespace Platform {

/// A small pseudo-random generator (SplitMix64) that gives the same numbers on every machine.
/// Not for secrets.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed) : state(seed) {}

    std::uint64_t Next() {
        std::uint64_t bits = state += 0x9E3779B97F4A7C15;
        bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
        return bits ^ bits >> 31;
    }

    /// From 0 up to but not including 1.
    float Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }

    float Range(float min, float max) { return min + (max - min) * Value(); }

    /// From `min` up to but not including `end`; `min` when that leaves nothing.
    int Range(int min, int end) {
        const std::int64_t count = std::int64_t{end} - min;
        return count > 0 ? static_cast<int>(min + static_cast<std::int64_t>(Next() % count)) : min;
    }

private:
    std::uint64_t state;
};

} // namespace Platform
