#include "ui/formatting/UIExtentions.h"

#include "platform/widgets/Label.h"

namespace CorvexFramework::Utils::UIExtentions {

namespace {

struct Units {
    std::int64_t days, hours, minutes, seconds;
};

/// To the nearest millisecond first, so that a rounding error does not cost a whole second.
Units Split(TimeSpan span) {
    const auto milliseconds = Saturate<std::int64_t>(std::round(span.count() * 1000));
    const std::int64_t total = std::max<std::int64_t>(milliseconds, 0) / 1000;
    return {total / 86400, total / 3600 % 24, total / 60 % 60, total % 60};
}

} // namespace

std::string ToTimerString(TimeSpan timeLeft) {
    const auto [days, hours, minutes, seconds] = Split(timeLeft);
    if (days > 0)
        return fmt::format("{:02}d{:02}h", days, hours);
    if (hours > 0)
        return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
    return fmt::format("{:02}:{:02}", minutes, seconds);
}

std::string ToTimerString(double seconds) {
    return ToTimerString(TimeSpan(seconds));
}

std::string ToDurationString(TimeSpan time, ILocalizationManager& localization) {
    const auto text = [&](const char* key, std::int64_t count) {
        return localization.GetText(key, {std::to_string(count)});
    };
    const auto [days, hours, minutes, seconds] = Split(time);
    if (days > 0)
        return text("#days", days);
    if (hours > 0)
        return text("#hours", hours);
    return minutes > 0 ? text("#minutes", minutes) : text("#seconds", seconds);
}

std::string ToDurationString(double seconds, ILocalizationManager& localization) {
    return ToDurationString(TimeSpan(seconds), localization);
}

std::string ToTimeAgoString(TimeSpan time, ILocalizationManager& localization) {
    return ToDurationString(time, localization) + " " + localization.GetText("#ago");
}

std::string ToMultiplierString(float multiplier) {
    if (multiplier == 0)
        return "";
    if (std::trunc(multiplier) == multiplier)
        return fmt::format("x {:.0f}", multiplier);
    // Rounded here, since formatting would take a half to the even digit.
    return fmt::format("x {:.1f}", std::round(multiplier * 10) / 10);
}

void SubscribeToEvent(Label& label, IStatefulEvent<BigNumber>& number) {
    const auto show = [&label](const BigNumber& value) { label.SetText(value.ToString()); };
    show(number.Value());
    number.OnValueChanged.Add(&label, show);
}

} // namespace CorvexFramework::Utils::UIExtentions
