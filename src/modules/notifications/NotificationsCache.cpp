/*
 * Keeps a list that pairs each notification's string key with a device id, and registers its
 * records for reflection. SetId removes before it appends, which leaves one entry per key.
 */
#include "modules/notifications/NotificationsCache.h"

namespace CorvexFramework::Notifications {

void NotificationsCache::NotificationCache::Describe(TypeBuilder<NotificationCache>& type) {
    type.Field("notificationId", &NotificationCache::notificationId)
        .Field("id", &NotificationCache::id);
}

void NotificationsCache::Describe(TypeBuilder<NotificationsCache>& type) {
    type.Field("enabled", &NotificationsCache::enabled)
        .Field("notifications", &NotificationsCache::notifications);
}

std::optional<int> NotificationsCache::TryGetId(const std::string& notificationId) const {
    const auto entry =
        std::ranges::find(notifications, notificationId, &NotificationCache::notificationId);
    // No entry gives nullopt rather than 0, because 0 is the initial value of an id.
    return entry == notifications.end() ? std::nullopt : std::optional(entry->id);
}

void NotificationsCache::SetId(const std::string& notificationId, int id) {
    // With a:1 and b:2 stored, setting a to 3 leaves b:2, a:3.
    std::erase_if(notifications,
                  [&](const auto& entry) { return entry.notificationId == notificationId; });
    notifications.push_back({notificationId, id});
}

} // namespace CorvexFramework::Notifications
