/*
 * Records analytics events in a local journal. An SDK needs its key, then Start, before SendEvent
 * does anything; each event then becomes one JSON object that the journal appends to its file and
 * passes to its listeners.
 */
#include "platform/sdk/analytics/AnalyticsSdk.h"

#include <fstream>

namespace Platform {

void AnalyticsJournal::Write(const Json& event) const {
    const std::filesystem::path& folder = Engine::Current().options.dataFolder;
    std::error_code ignored; // Whatever goes wrong here shows when the line is written.
    std::filesystem::create_directories(folder, ignored);
    std::ofstream file(folder / FileName, std::ios::app);
    // Ending the line with a flush brings a failed write to light in this test, as does a file
    // that did not open. Listeners hear of the event either way.
    if (!(file << event.Dump() << std::endl))
        Log::Warning("Cannot write to {}", (folder / FileName).string());
    OnWritten.Invoke(event);
}

void AnalyticsSdk::Start() {
    started = hasKey;
    if (!started)
        Log::Warning("{} has no key, and stays off", service);
}

void AnalyticsSdk::SendEvent(const std::string& name, const Parameters& parameters) const {
    if (!started)
        return;
    Json::Members members;
    for (const auto& [parameter, text] : parameters)
        members.emplace_back(parameter, text ? Json(*text) : Json());
    Service<AnalyticsJournal>().Write(Json::Members{{"time", GetClock().UnixSeconds()},
                                                    {"service", service},
                                                    {"name", name},
                                                    {"parameters", std::move(members)}});
}

void AppMetricaActivator::Describe(TypeBuilder<AppMetricaActivator>& type) {
    type.Base<Component>().Field("apiKey", &AppMetricaActivator::apiKey);
}

void AppMetricaActivator::WhenCreated() {
    AppMetricaSdk& sdk = Service<AppMetricaSdk>();
    // The key must come first, since Start looks at it only once.
    sdk.SetKey(apiKey);
    sdk.Start();
}

} // namespace Platform
