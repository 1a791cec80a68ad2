#pragma once

#include <cstdint>
#include <vector>

/// A vibrator that fails is ignored.
namespace CorvexFramework::Utils::Vibration {

void Vibrate(std::int64_t milliseconds);
/// `pattern` is milliseconds off and on by turns; it repeats from index `repeat`, unless -1.
void Vibrate(const std::vector<std::int64_t>& pattern, int repeat);

} // namespace CorvexFramework::Utils::Vibration
