/*
 * Formats the calls that carry arguments into lines of text, and sends them all through Write,
 * which puts the same prefix before each.
 */
#include "game/analytics/AnalyticsProvider.h"

#include "platform/base/Log.h"

namespace AnalyticsProviders {

void AnalyticsProvider_EditorMode::CustomEvent(const std::string& name,
                                               const EventParams& eventParams) {
    // Without parameters the loop below writes nothing, so the bare name is logged here. An event
    // with two parameters gives two lines, in the order of their keys.
    if (eventParams.empty())
        Write("CustomEvent eventName: " + name);
    for (const auto& [key, value] : eventParams)
        Write(fmt::format("CustomEvent eventName: {}  key: {} val: {}", name, key, value));
}

void AnalyticsProvider_EditorMode::ClaimGoldRewarded(int multiplier) {
    Write(fmt::format("ClaimGoldRewarded multiplier: {}", multiplier));
}

void AnalyticsProvider_EditorMode::ClaimGoldRewarded_Offline(int multiplier) {
    Write(fmt::format("ClaimGoldRewarded_Offline multiplier: {}", multiplier));
}

void AnalyticsProvider_EditorMode::SessionJumps(int val) {
    Write(fmt::format("SessionJumps {}", val));
}

void AnalyticsProvider_EditorMode::Write(const std::string& line) {
    Platform::Log::Info("AnalyticsProvider_EditorMode {}", line);
}

} // namespace AnalyticsProviders
