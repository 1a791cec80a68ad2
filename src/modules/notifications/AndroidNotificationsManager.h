#pragma once

#include "kernel/module/Module.h"
#include "kernel/services/INotificationsManager.h"
#include "modules/notifications/NotificationsCache.h"
#include "modules/notifications/NotificationsConfig.h"
#include "platform/device/Notifications.h"

namespace CorvexFramework::Notifications {

/// Schedules the come-back notifications at every pause, and cancels everything at every start, so
/// that a notification only ever reaches a player who is away.
class AndroidNotificationsManager final : public Module, public INotificationsManager {
public:
    static void Describe(TypeBuilder<AndroidNotificationsManager>& type);

    void Schedule(const ILink& notificationLink, std::int64_t secondsDelay) override;
    void ScheduleDefault(const std::string& titleKey, const std::string& messageKey,
                         std::int64_t secondsDelay) override;
    void Cancel(const ILink& notificationLink) override;
    bool Enabled() override { return Cache().enabled; }
    void SetEnabled(bool enabled) override;

    void Unload() override;

private:
    IPromise<> GetInitPromise() override;
    void RegisterMainChannel() const;
    void Dismiss(const LocalNotification& received);
    void LogReceived(const LocalNotification& received);
    void ScheduleComeBackNotifications();

    /// The fire time in Unix seconds; none while nothing may be scheduled.
    std::optional<std::int64_t> CanSchedule(std::int64_t secondsDelay);
    /// Replaces the one that was sent under `notificationId` before.
    void Send(const std::string& notificationId, const std::string& type,
              LocalNotification notification);
    void CancelById(const std::string& notificationId);

    std::string GetText(const std::string& key) const;
    NotificationsCache& Cache();
    void StoreCache();

    std::optional<NotificationsCache> notificationsCache;
    /// Empty unless the module has initialised.
    Ref<NotificationsConfig> config;
};

} // namespace CorvexFramework::Notifications
