#pragma once

#include "foundation/Framework.h"
#include "platform/base/Math.h"

#include <cmath>

namespace CorvexFramework::Helpers::GeometryHelper {

/// The angle in degrees of the direction from `to` to `from`, plus `offset`.
inline float LookRotation2D(Vector2 from, Vector2 to, float offset = 0) {
    return glm::degrees(std::atan2(from.y - to.y, from.x - to.x)) + offset;
}

} // namespace CorvexFramework::Helpers::GeometryHelper
