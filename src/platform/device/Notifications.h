#pragma once

#include "platform/scene/Engine.h"

namespace Platform {

enum class ChannelImportance { None = 0, Low = 2, Default = 3, High = 4 };

struct LocalNotificationChannel {
    std::string id, name, description;
    ChannelImportance importance = ChannelImportance::Default;

    static void Describe(TypeBuilder<LocalNotificationChannel>& type);
};

struct LocalNotification {
    std::string title = {}, text = {};
    /// In Unix seconds.
    std::int64_t fireTime = 0;
    std::string smallIcon = {}, largeIcon = {};
    /// Handed back when the notification opens the application.
    std::string intentData = {};
    /// Sending fills these in.
    int id = 0;
    std::string channel = {};

    static void Describe(TypeBuilder<LocalNotification>& type);
};

/// Stands in for the phone's local notifications: nothing is shown, and all that a phone would
/// remember is in "notifications.json" in the data folder. Reach it as `Service<Notifications>()`.
class Notifications : public virtual Object {
public:
    /// What fell due while the application was closed counts as displayed.
    Notifications();

    Event<const LocalNotification&> OnScheduled;
    /// Raised at the start of a frame for each notification that has fallen due, now displayed.
    Event<const LocalNotification&> OnReceived;

    /// Replaces a channel of the same id.
    void RegisterChannel(LocalNotificationChannel channel);
    const std::vector<LocalNotificationChannel>& Channels() const { return state.channels; }

    /// Schedules it, and returns an id never used before.
    int Send(LocalNotification notification, const std::string& channel);
    const std::vector<LocalNotification>& Scheduled() const { return state.scheduled; }
    const std::vector<LocalNotification>& Displayed() const { return state.displayed; }

    /// Whether scheduled or displayed. An unknown id is ignored.
    void Cancel(int id);
    void CancelAllScheduled();
    void CancelAllDisplayed();

    /// Acts as the player's tap on a displayed notification.
    void Open(int id);
    /// The notification from which the application was opened, if any.
    const std::optional<LocalNotification>& LaunchIntent() const { return launchIntent; }

private:
    struct State {
        int lastId = 0;
        std::vector<LocalNotificationChannel> channels;
        std::vector<LocalNotification> scheduled, displayed;

        static void Describe(TypeBuilder<State>& type);
    };

    void DisplayDue();
    void Store() const;

    const std::filesystem::path file;
    State state;
    std::optional<LocalNotification> launchIntent;
};

} // namespace Platform
