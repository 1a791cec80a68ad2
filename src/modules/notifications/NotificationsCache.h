#pragma once

#include "foundation/Framework.h"
#include "platform/base/reflection/Reflection.h"

namespace CorvexFramework::Notifications {

/// The stored record: the player's switch, and the id that the device gave each notification.
struct NotificationsCache {
    struct NotificationCache {
        static void Describe(TypeBuilder<NotificationCache>& type);

        /// A link's Id, or a title key followed by a message key.
        std::string notificationId;
        int id = 0;
    };

    static void Describe(TypeBuilder<NotificationsCache>& type);

    std::optional<int> TryGetId(const std::string& notificationId) const;
    /// The entry moves to the end.
    void SetId(const std::string& notificationId, int id);

    bool enabled = true;
    std::vector<NotificationCache> notifications;
};

} // namespace CorvexFramework::Notifications
