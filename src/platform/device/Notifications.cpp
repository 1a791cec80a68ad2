/*
 * Keeps scheduled and displayed notifications in memory, mirrored in a JSON file, and moves each
 * from the first list to the second when its time comes. The constructor loads the file, then
 * DisplayDue runs once there and again in each Requests phase. Whatever changes the state calls
 * Store afterwards, which rewrites the whole file.
 */
#include "platform/device/Notifications.h"

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/reflection/Serialization.h"

#include <limits>

namespace Platform {

void LocalNotificationChannel::Describe(TypeBuilder<LocalNotificationChannel>& type) {
    type.Field("id", &LocalNotificationChannel::id)
        .Field("name", &LocalNotificationChannel::name)
        .Field("description", &LocalNotificationChannel::description)
        .Field("importance", &LocalNotificationChannel::importance);
}

void LocalNotification::Describe(TypeBuilder<LocalNotification>& type) {
    type.Field("id", &LocalNotification::id)
        .Field("channel", &LocalNotification::channel)
        .Field("title", &LocalNotification::title)
        .Field("text", &LocalNotification::text)
        .Field("fireTime", &LocalNotification::fireTime)
        .Field("smallIcon", &LocalNotification::smallIcon)
        .Field("largeIcon", &LocalNotification::largeIcon)
        .Field("intentData", &LocalNotification::intentData);
}

// lastId is stored with the lists, so numbering continues after a restart. launchIntent is outside
// State and lasts only for this run.
void Notifications::State::Describe(TypeBuilder<State>& type) {
    type.Field("lastId", &State::lastId)
        .Field("channels", &State::channels)
        .Field("scheduled", &State::scheduled)
        .Field("displayed", &State::displayed);
}

Notifications::Notifications() : file(Engine::Current().options.dataFolder / "notifications.json") {
    try {
        // Without a file an empty object is parsed instead. When parsing throws, the assignment
        // never happens and state keeps its defaults.
        state = FromJson<State>(Json::Parse(Files::Read(file).value_or("{}")));
    } catch (const FormatError& error) {
        Log::Warning("Ignoring {}: {}", file.string(), error.what());
    }
    // Nobody can have subscribed to OnReceived yet, so what is overdue at the start becomes
    // displayed without a listener hearing of it.
    DisplayDue();
    Engine::Current().At(FramePhase::Requests).Add(this, &Notifications::DisplayDue);
}

void Notifications::RegisterChannel(LocalNotificationChannel channel) {
    // A channel registered again moves to the end of the list.
    std::erase_if(state.channels, [&](const auto& each) { return each.id == channel.id; });
    state.channels.push_back(std::move(channel));
    Store();
}

int Notifications::Send(LocalNotification notification, const std::string& channel) {
    // Counts 1, 2, 3 and so on. At 2147483647 the remainder is 0 and the next id is 1, so the sum
    // never overflows and no id is 0.
    state.lastId = state.lastId % std::numeric_limits<int>::max() + 1;
    notification.id = state.lastId;
    notification.channel = channel;
    state.scheduled.push_back(notification);
    Store();
    // Handlers get the local copy, not the list's element, so they may send or cancel without
    // invalidating it.
    OnScheduled.Invoke(notification);
    return notification.id;
}

void Notifications::Cancel(int id) {
    const auto hasId = [id](const LocalNotification& each) { return each.id == id; };
    // The displayed list is searched only if nothing scheduled had the id, and the file is written
    // only if something was removed.
    if (std::erase_if(state.scheduled, hasId) || std::erase_if(state.displayed, hasId))
        Store();
}

void Notifications::CancelAllScheduled() {
    if (!std::exchange(state.scheduled, {}).empty())
        Store();
}

void Notifications::CancelAllDisplayed() {
    if (!std::exchange(state.displayed, {}).empty())
        Store();
}

void Notifications::Open(int id) {
    const auto tapped = std::ranges::find(state.displayed, id, &LocalNotification::id);
    if (tapped == state.displayed.end())
        return;
    // Copied first, because Cancel erases the element that tapped points to.
    launchIntent = *tapped;
    Cancel(id);
}

void Notifications::DisplayDue() {
    // The time is read once, so the copying and the erasing below pick the same notifications even
    // if a second passes between them.
    const auto isDue = [now = GetClock().UnixSeconds()](const LocalNotification& each) {
        return each.fireTime <= now;
    };
    std::vector<LocalNotification> due;
    std::ranges::copy_if(state.scheduled, std::back_inserter(due), isDue);
    if (due.empty())
        return;

    std::erase_if(state.scheduled, isDue);
    state.displayed.insert(state.displayed.end(), due.begin(), due.end());
    Store();
    // The lists are already updated and stored, and the loop runs over a local copy, so handlers
    // may call Send or Cancel.
    for (const LocalNotification& notification : due)
        OnReceived.Invoke(notification);
}

void Notifications::Store() const {
    Log::Guard([&] { Files::Write(file, ToJson(state).Dump()); });
}

} // namespace Platform
