#pragma once

#include "foundation/StatefulEvent.h"
#include "foundation/numbers/BigNumber.h"
#include "kernel/services/ILocalizationManager.h"

#include <chrono>

namespace Platform {
class Label;
} // namespace Platform

/// Times and numbers as the player reads them. A span below zero reads as zero.
namespace CorvexFramework::Utils::UIExtentions {

/// Any std::chrono duration converts to it.
using TimeSpan = std::chrono::duration<double>;

/// "01:15", from an hour "05:07:09", and from a day "02d05h".
std::string ToTimerString(TimeSpan timeLeft);
std::string ToTimerString(double seconds);

/// In the largest whole unit: the text of "#days", "#hours", "#minutes" or "#seconds".
std::string ToDurationString(TimeSpan time, ILocalizationManager& localization);
std::string ToDurationString(double seconds, ILocalizationManager& localization);
/// The duration, followed by the text of "#ago".
std::string ToTimeAgoString(TimeSpan time, ILocalizationManager& localization);

/// "x 2" or "x 1.5"; empty for 0.
std::string ToMultiplierString(float multiplier);

/// The label shows the number's short form, now and at each change, for as long as it lives.
void SubscribeToEvent(Label& label, IStatefulEvent<BigNumber>& number);

} // namespace CorvexFramework::Utils::UIExtentions
