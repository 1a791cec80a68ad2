#pragma once

#include "platform/scene/Component.h"

namespace Platform {

/// Where the analytics stand-ins send their events: one line of JSON for each, at the end of a file
/// in the data folder. Nothing leaves the machine. Reach it as `Service<AnalyticsJournal>()`.
class AnalyticsJournal {
public:
    static constexpr char FileName[] = "analytics.jsonl";

    /// A file that cannot be written costs a warning.
    void Write(const Json& event) const;

    Event<const Json&> OnWritten;
};

/// Stands in for one attribution or analytics SDK. Reach each as a service.
class AnalyticsSdk {
public:
    /// In order. A parameter may have no text.
    using Parameters = std::vector<std::pair<std::string, std::optional<std::string>>>;

    void SetKey(const std::string& key) { hasKey = !key.empty(); }
    /// Without a key it warns, and stays off.
    void Start();
    /// Dropped unless it has started.
    void SendEvent(const std::string& name, const Parameters& parameters = {}) const;

protected:
    explicit AnalyticsSdk(std::string service) : service(std::move(service)) {}

private:
    std::string service;
    bool hasKey = false, started = false;
};

struct AppsflyerSdk final : AnalyticsSdk {
    AppsflyerSdk() : AnalyticsSdk("AppsFlyer") {}
};

struct TenjinSdk final : AnalyticsSdk {
    TenjinSdk() : AnalyticsSdk("Tenjin") {}
};

struct AppMetricaSdk final : AnalyticsSdk {
    AppMetricaSdk() : AnalyticsSdk("AppMetrica") {}
};

/// That SDK's own component, which starts it.
class AppMetricaActivator final : public Component {
public:
    static void Describe(TypeBuilder<AppMetricaActivator>& type);

private:
    void WhenCreated() override;

    std::string apiKey;
};

} // namespace Platform
