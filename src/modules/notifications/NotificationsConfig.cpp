/*
 * Registers the fields of the notification, channel and configuration assets for reflection, each
 * as a string name with a member pointer.
 */
#include "modules/notifications/NotificationsConfig.h"

namespace CorvexFramework::Notifications {

void Notification::Describe(TypeBuilder<Notification>& type) {
    // The strings stand apart from the C++ names: renaming a member leaves the registered name as
    // it was, while editing the string changes it.
    type.Base<Asset>()
        .Field("titleKey", &Notification::titleKey)
        .Field("textKey", &Notification::textKey)
        .Field("smallIconId", &Notification::smallIconId)
        .Field("largeIconId", &Notification::largeIconId);
}

void NotificationChannel::Describe(TypeBuilder<NotificationChannel>& type) {
    // The field types come from the member pointers, so `importance` is registered as an enum and
    // the other three as strings.
    type.Base<Asset>()
        .Field("id", &NotificationChannel::id)
        .Field("nameKey", &NotificationChannel::nameKey)
        .Field("description", &NotificationChannel::description)
        .Field("importance", &NotificationChannel::importance);
}

void NotificationsConfig::Describe(TypeBuilder<NotificationsConfig>& type) {
    // The notifications and the channel are registered as links, not as nested objects.
    type.Base<ModuleConfig>()
        .Field("comeBackNotifications", &NotificationsConfig::comeBackNotifications)
        .Field("comeBackHoursIntervals", &NotificationsConfig::comeBackHoursIntervals)
        .Field("defaultChannel", &NotificationsConfig::defaultChannel)
        .Field("minSecondsUntilFirstNotification",
               &NotificationsConfig::minSecondsUntilFirstNotification)
        .Field("defaultSmallIcon", &NotificationsConfig::defaultSmallIcon)
        .Field("defaultLargeIcon", &NotificationsConfig::defaultLargeIcon);
}

} // namespace CorvexFramework::Notifications
