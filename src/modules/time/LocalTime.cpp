/*
 * Shifts a Unix time by the zone offset in force at that moment, so summer and winter dates may
 * shift differently.
 */
#include "modules/time/LocalTime.h"

#include <fmt/chrono.h>

namespace CorvexFramework::ServerTime {

std::chrono::local_seconds ToLocalTime(std::int64_t unixSeconds) {
    // At two hours east of UTC the offset is 7200, so 0 becomes 7200, read as 02:00.
    const std::chrono::seconds local(unixSeconds + fmt::localtime(unixSeconds).tm_gmtoff);
    return std::chrono::local_seconds(local);
}

std::string LocalTimeText(std::int64_t unixSeconds) {
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::localtime(unixSeconds));
}

} // namespace CorvexFramework::ServerTime
