#pragma once

#include "foundation/utilities/ExtentionMethods.h"
#include "platform/base/Math.h"

namespace CorvexFramework::Utils {

/// From 0..1 to a range, stopping at its ends.
struct FloatMap {
    static void Describe(TypeBuilder<FloatMap>& type) {
        type.Field("from", &FloatMap::from).Field("to", &FloatMap::to);
    }

    float Evaluate(float t) const { return Lerp(from, to, t); }

    float from = 0, to = 0;
};

/// From one range to another, and beyond their ends.
struct FloatMap2 {
    static void Describe(TypeBuilder<FloatMap2>& type) {
        type.Field("from1", &FloatMap2::from1)
            .Field("to1", &FloatMap2::to1)
            .Field("from2", &FloatMap2::from2)
            .Field("to2", &FloatMap2::to2);
    }

    float Evaluate(float t) const { return ExtentionMethods::Remap(t, from1, to1, from2, to2); }

    float from1 = 0, to1 = 0, from2 = 0, to2 = 0;
};

} // namespace CorvexFramework::Utils
