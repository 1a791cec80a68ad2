#pragma once

#include "platform/base/reflection/Codec.h"

namespace Platform {

/// How a value goes from one key to the next. `Back` overshoots a little and settles.
enum class Ease { Linear, Step, In, Out, InOut, Back };

/// Values over time, of up to four numbers each. In JSON they are a list of `[seconds, value]`; a
/// value is a number (the same on every axis), a list of numbers, a colour, true or false.
struct Keyframes {
    /// Never falling; at least one.
    std::vector<float> times;
    std::vector<Vector4> values;

    struct Span {
        Vector4 from, to;
        float fraction;
    };

    /// The values on either side of `time`, and how far it has come between them.
    Span Around(float time, Ease ease) const;
};

template <>
struct Codec<Keyframes> {
    static void Read(Keyframes& keys, const Json& json, ReadContext& context);
    static Json Write(const Keyframes& keys);
};

} // namespace Platform
