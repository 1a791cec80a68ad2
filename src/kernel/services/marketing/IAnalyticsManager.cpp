/*
 * Writes an exact price as decimal text with integers alone, so that no rounding can creep in.
 */
#include "kernel/services/marketing/IAnalyticsManager.h"

#include <fmt/format.h>

namespace CorvexFramework::Core {

std::string Price::ToString() const {
    if (decimals <= 0)
        return std::to_string(units);
    // Zero padding leaves a digit before the point, and a minus takes one more place: {5, 2}
    // becomes 005, then 0.05, and {-5, 2} becomes -0.05.
    const int width = decimals + (units < 0 ? 2 : 1);
    std::string text = fmt::format("{:0{}}", units, width);
    return text.insert(text.size() - decimals, ".");
}

} // namespace CorvexFramework::Core
