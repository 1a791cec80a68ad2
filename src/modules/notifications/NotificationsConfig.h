/*
 * Holds the assets that say what a notification shows, which channel it uses and when come-back
 * ones are due. The configuration points to notifications and to its channel through links, and it
 * hands its values out through read-only accessors. A notification link also supplies the string
 * Id under which a device id can be cached.
 */
#pragma once

#include "kernel/module/ModuleConfig.h"

namespace CorvexFramework::Notifications {

class Notification final : public Asset {
public:
    static void Describe(TypeBuilder<Notification>& type);

    /// Localization keys.
    std::string titleKey, textKey;
    std::string smallIconId, largeIconId;
};

struct NotificationLink : LinkTo<Notification> {
    using LinkTo::LinkTo;

    // The path is the identity, so an asset that moves gets a new Id, and a cache entry under the
    // old one no longer matches.
    std::string Id() const { return GetPath(); }
};

enum class NotificationImportance { None, Low, High };

class NotificationChannel final : public Asset {
public:
    static void Describe(TypeBuilder<NotificationChannel>& type);

    std::string id;
    /// Localization keys.
    std::string nameKey, description;
    NotificationImportance importance = NotificationImportance::High;
};

struct NotificationChannelLink : LinkTo<NotificationChannel> {
    using LinkTo::LinkTo;
};

class NotificationsConfig final : public ModuleConfig {
public:
    static void Describe(TypeBuilder<NotificationsConfig>& type);

    const std::string& DefaultSmallIcon() const { return defaultSmallIcon; }
    const std::string& DefaultLargeIcon() const { return defaultLargeIcon; }
    /// The shortest delay of any notification, not only of the first.
    int MinSecondsUntilFirstNotification() const { return minSecondsUntilFirstNotification; }
    // Goes through the link at each call; the configuration keeps no channel object itself.
    Ref<NotificationChannel> MainChannel() const { return defaultChannel.Value(); }
    const std::vector<NotificationLink>& GetComeBackNotifications() const {
        return comeBackNotifications;
    }
    /// In hours after a pause.
    const std::vector<int>& GetComebackMessageIntervals() const { return comeBackHoursIntervals; }

private:
    std::vector<NotificationLink> comeBackNotifications;
    std::vector<int> comeBackHoursIntervals;
    NotificationChannelLink defaultChannel;
    // In seconds, so the initial 300 is five minutes.
    int minSecondsUntilFirstNotification = 300;
    std::string defaultSmallIcon = "icon_small";
    std::string defaultLargeIcon = "icon_large";
};

} // namespace CorvexFramework::Notifications
