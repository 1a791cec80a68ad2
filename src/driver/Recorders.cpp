/*
 * Collects what the program logs and what it sends out, so that a caller can fetch it in batches.
 * Both classes hook themselves in when constructed, append to their lists as callbacks arrive, and
 * hand the lists over in Take, which leaves them empty for the next batch.
 */
#include "driver/Recorders.h"

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/base/Text.h"
#include "platform/base/reflection/Serialization.h"
#include "platform/device/Device.h"
#include "platform/device/Notifications.h"
#include "platform/sdk/analytics/AnalyticsSdk.h"

namespace Vaultrix {

using namespace Platform;

// The redirect is the last member, so the lock and the lines exist before the first callback and
// outlive the last one.
LogRecorder::LogRecorder()
    : redirect([this](Log::Level level, std::string_view text) {
          const std::scoped_lock guard(lock);
          lines.push_back(Json::Members{{"level", Text::ToLower(EnumName(level))}, {"text", text}});
      }) {}

Json LogRecorder::Take() {
    const std::scoped_lock guard(lock);
    return std::exchange(lines, {});
}

Outbox::Outbox() {
    Service<Audio>().soundStarted.Add(
        this, [this](const AudioClip& clip) { sounds.push_back(clip.Name()); });
    // Assigned, not added like the listeners around it: this takes the place of an earlier opener.
    Service<Device>().urlOpener = {this, [this](const std::string& url) { urls.push_back(url); }};
    Service<AnalyticsJournal>().OnWritten.Add(
        this, [this](const Json& event) { events.push_back(event); });
    Service<Notifications>().OnScheduled.Add(
        this, [this](const LocalNotification& sent) { notifications.push_back(ToJson(sent)); });
}

// Order is kept within each list but not between them: a sound and a link do not show which came
// first.
Json Outbox::Take() {
    return Json::Members{{"sounds", std::exchange(sounds, {})},
                         {"urls", std::exchange(urls, {})},
                         {"events", std::exchange(events, {})},
                         {"notifications", std::exchange(notifications, {})}};
}

} // namespace Vaultrix
