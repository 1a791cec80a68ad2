/*
 * Answers install-referrer requests from a settings asset. Fetch only queues a callback; Report
 * runs in the engine's Requests phase and gives everyone waiting the same report.
 */
#include "platform/sdk/referrer/ReferrerSdk.h"

#include "platform/base/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/assets/Resources.h"

namespace Platform {

void ReferrerReport::Describe(TypeBuilder<ReferrerReport>& type) {
    type.Field("referrer", &ReferrerReport::referrer)
        .Field("clickTime", &ReferrerReport::clickTime)
        .Field("installTime", &ReferrerReport::installTime)
        .Field("isException", &ReferrerReport::isException)
        .Field("error", &ReferrerReport::error);
}

void ReferrerSettings::Describe(TypeBuilder<ReferrerSettings>& type) {
    type.Base<Asset>().Field("report", &ReferrerSettings::report);
}

ReferrerSdk::ReferrerSdk() {
    Engine::Current().At(FramePhase::Requests).Add(this, &ReferrerSdk::Report);
}

void ReferrerSdk::Fetch(Callback<const ReferrerReport&> onReport) {
    waiting.Add(std::move(onReport));
}

void ReferrerSdk::Report() {
    if (waiting.IsEmpty())
        return;
    const auto settings = GetResources().Load<ReferrerSettings>(ReferrerSettings::AssetPath);
    // Without the asset the times are 0 and isException stays false, so the report does not look
    // like an error.
    const ReferrerReport report = settings ? settings->report : ReferrerReport();
    // Emptied before the callbacks run, so a Fetch made inside one joins a fresh queue and waits
    // for the next Report.
    std::exchange(waiting, {}).ForEach([&](const auto& onReport) {
        Log::Guard([&] { onReport(report); });
    });
}

} // namespace Platform
