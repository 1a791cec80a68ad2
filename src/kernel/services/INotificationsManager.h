#pragma once

#include "foundation/links/Link.h"
#include "kernel/module/IModule.h"

namespace CorvexFramework::Core {

/// Local notifications. Scheduling one again replaces it, and no delay is shorter than the
/// configured minimum.
class INotificationsManager : public virtual IModule {
public:
    static void Describe(TypeBuilder<INotificationsManager>& type) { type.Base<IModule>(); }

    /// The link must be a NotificationLink.
    virtual void Schedule(const ILink& notificationLink, std::int64_t secondsDelay) = 0;
    /// With the default icons.
    virtual void ScheduleDefault(const std::string& titleKey, const std::string& messageKey,
                                 std::int64_t secondsDelay) = 0;
    virtual void Cancel(const ILink& notificationLink) = 0;
    /// Kept on the device. Switching off leaves what is already scheduled.
    virtual bool Enabled() = 0;
    virtual void SetEnabled(bool enabled) = 0;
};

} // namespace CorvexFramework::Core
