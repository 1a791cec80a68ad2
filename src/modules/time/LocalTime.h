#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace CorvexFramework::ServerTime {

/// In the device's time zone.
std::chrono::local_seconds ToLocalTime(std::int64_t unixSeconds);

/// The same moment as "2027-01-15 08:00:00".
std::string LocalTimeText(std::int64_t unixSeconds);

} // namespace CorvexFramework::ServerTime
