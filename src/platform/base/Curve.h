#pragma once

#include "platform/base/reflection/Codec.h"

#include <vector>

namespace Platform {

/// A number that varies with time, and stays level beyond its first and last keys.
///
/// In JSON it is a constant or a list of keys, each `[time, value]`, which is joined to its
/// neighbours by straight lines, or `[time, value, slope]`, which is passed smoothly.
class Curve {
public:
    struct Key {
        float time = 0, value = 0;
        std::optional<float> slope;
    };

    /// With no keys it is 0 everywhere.
    Curve() = default;
    explicit Curve(std::vector<Key> keys);
    static Curve Constant(float value) { return Curve({Key{0, value}}); }
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);

    float Evaluate(float time) const;
    /// In order of time.
    const std::vector<Key>& Keys() const { return keys; }

private:
    std::vector<Key> keys;
};

/// A colour that varies with time. In JSON it is one colour or a list of `[time, colour]`.
class Gradient {
public:
    struct Key {
        float time = 0;
        Color color;
    };

    /// With no keys it is white everywhere.
    Gradient() = default;
    explicit Gradient(std::vector<Key> keys);

    Color Evaluate(float time) const;
    /// In order of time.
    const std::vector<Key>& Keys() const { return keys; }

private:
    std::vector<Key> keys;
};

template <>
struct Codec<Curve> {
    static void Read(Curve& curve, const Json& json, ReadContext& context);
    static Json Write(const Curve& curve);
};

template <>
struct Codec<Gradient> {
    static void Read(Gradient& gradient, const Json& json, ReadContext& context);
    static Json Write(const Gradient& gradient);
};

} // namespace Platform
