/*
 * Schedules local notifications, with their texts localized at the moment of scheduling. The start
 * registers the main channel, clears the device's notifications and subscribes to the pause, when
 * the come-back notifications are scheduled. Schedule and ScheduleDefault both ask CanSchedule for
 * the time and then go through Send, which replaces an earlier notification of the same id. The
 * cache ties these ids to the device's numbers and is stored, so that a later run can still cancel
 * by id.
 */
#include "modules/notifications/AndroidNotificationsManager.h"

#include "foundation/utilities/ExtentionMethods.h"
#include "kernel/boot/IBoot.h"
#include "kernel/services/ILocalizationManager.h"
#include "kernel/services/ISerializator.h"
#include "modules/time/LocalTime.h"
#include "platform/base/Log.h"

namespace CorvexFramework::Notifications {
namespace {

// 64 bits wide, since the seconds can exceed an int: 600000 hours are 2160000000 seconds.
constexpr std::int64_t SecondsPerHour = 3600;
/// Far beyond anyone's patience, and still a date that the calendar can name.
constexpr std::int64_t LongestDelay = SecondsPerHour * std::numeric_limits<int>::max();

Platform::Notifications& DeviceNotifications() {
    return Service<Platform::Notifications>();
}

ChannelImportance ToDevice(NotificationImportance importance) {
    switch (importance) {
        case NotificationImportance::None:
            return ChannelImportance::None;
        case NotificationImportance::Low:
            return ChannelImportance::Low;
        case NotificationImportance::High:
            return ChannelImportance::High;
    }
    return ChannelImportance::Default;
}

const NotificationLink& AsNotificationLink(const ILink& link) {
    // The pointer form gives null for another kind of link, which lets the framework's own error
    // be thrown.
    if (const auto* notificationLink = dynamic_cast<const NotificationLink*>(&link))
        return *notificationLink;
    throw InvalidCastError("The link is not a NotificationLink");
}

} // namespace

// The start already localizes the channel's name and reads the stored cache, so it needs both of
// these services.
void AndroidNotificationsManager::Describe(TypeBuilder<AndroidNotificationsManager>& type) {
    type.Base<Module>()
        .Base<INotificationsManager>()
        .Attribute(DependsOn<ILocalizationManager, ISerializator>())
        .Attribute(Configurable<NotificationsConfig>());
}

IPromise<> AndroidNotificationsManager::GetInitPromise() {
    const Ref<NotificationsConfig> linked = GetModuleConfig<NotificationsConfig>();
    // After this rejection config is still null, and CanSchedule then refuses every request, so
    // Send is not reached without a channel.
    if (!linked || !linked->MainChannel())
        return Promise<>::Rejected(NotFoundError("No NotificationsConfig with a defaultChannel"));
    config = linked;
    RegisterMainChannel();

    Platform::Notifications& device = DeviceNotifications();
    device.CancelAllDisplayed();
    device.CancelAllScheduled();
    device.OnReceived.Add(this, &AndroidNotificationsManager::Dismiss);
    if (const auto& intent = device.LaunchIntent()) {
        Log::Info("app opened from notification: id {} from channel {}, intent data is: {}",
                  intent->id, intent->channel, intent->intentData);
    }
    device.OnReceived.Add(this, &AndroidNotificationsManager::LogReceived);

    GetApp().Boot()->OnPaused.Add(this,
                                  &AndroidNotificationsManager::ScheduleComeBackNotifications);
    // A phone that keeps some of an earlier run's notifications still has these, by their ids.
    for (const NotificationLink& link : config->GetComeBackNotifications())
        CancelById(link.Id());
    return Promise<>::Resolved();
}

// Takes back the subscriptions made in GetInitPromise, so that these events no longer reach an
// unloaded module.
void AndroidNotificationsManager::Unload() {
    DeviceNotifications().OnReceived.RemoveAllOf(this);
    if (const Ref<IBoot> boot = GetApp().Boot())
        boot->OnPaused.RemoveAllOf(this);
    Module::Unload();
}

// Relies on GetInitPromise having checked that the config has a main channel.
void AndroidNotificationsManager::RegisterMainChannel() const {
    const NotificationChannel& channel = *config->MainChannel();
    DeviceNotifications().RegisterChannel({channel.id, GetText(channel.nameKey),
                                           GetText(channel.description),
                                           ToDevice(channel.importance)});
}

void AndroidNotificationsManager::Dismiss(const LocalNotification& received) {
    DeviceNotifications().Cancel(received.id);
}

void AndroidNotificationsManager::LogReceived(const LocalNotification& received) {
    Log::Info(
        "Notification received : {}\n\n Notification received: \n .Title: {}\n .Body: {}"
        "\n .Channel: {}",
        received.id, received.title, received.text, received.channel);
}

void AndroidNotificationsManager::ScheduleComeBackNotifications() {
    std::vector<NotificationLink> links = config->GetComeBackNotifications();
    if (links.empty())
        return;
    ExtentionMethods::Shuffle(links);
    std::size_t position = 0;
    // With three links and intervals of 24 and 48 hours, the first two of the shuffled order are
    // requested with delays of 86400 and 172800 seconds.
    for (const int hours : config->GetComebackMessageIntervals())
        Schedule(links[position++ % links.size()], hours * SecondsPerHour);
}

void AndroidNotificationsManager::Schedule(const ILink& notificationLink,
                                           std::int64_t secondsDelay) {
    // Converted first, so a link of another kind throws even when notifications are off.
    const NotificationLink& link = AsNotificationLink(notificationLink);
    const std::optional<std::int64_t> fireTime = CanSchedule(secondsDelay);
    if (!fireTime)
        return;
    const Ref<Notification> notification = link.Value();
    if (!notification)
        return Log::Error("Cannot find notification <b>{}</b>", link.Id());
    Send(link.Id(), link.ToString(),
         {.title = GetText(notification->titleKey),
          .text = GetText(notification->textKey),
          .fireTime = *fireTime,
          .smallIcon = notification->smallIconId,
          .largeIcon = notification->largeIconId});
}

void AndroidNotificationsManager::ScheduleDefault(const std::string& titleKey,
                                                  const std::string& messageKey,
                                                  std::int64_t secondsDelay) {
    if (const std::optional<std::int64_t> fireTime = CanSchedule(secondsDelay)) {
        // The two keys joined make the id, so scheduling the same pair again replaces the earlier
        // notification.
        Send(titleKey + messageKey, titleKey,
             {.title = GetText(titleKey),
              .text = GetText(messageKey),
              .fireTime = *fireTime,
              .smallIcon = config->DefaultSmallIcon(),
              .largeIcon = config->DefaultLargeIcon()});
    }
}

void AndroidNotificationsManager::Cancel(const ILink& notificationLink) {
    CancelById(AsNotificationLink(notificationLink).Id());
}

void AndroidNotificationsManager::SetEnabled(bool enabled) {
    // Only a real change is saved. Notifications that the device already holds are not cancelled
    // here.
    if (std::exchange(Cache().enabled, enabled) != enabled)
        StoreCache();
}

std::optional<std::int64_t> AndroidNotificationsManager::CanSchedule(std::int64_t secondsDelay) {
    if (!config || !Enabled())
        return std::nullopt;
    const std::int64_t shortest = config->MinSecondsUntilFirstNotification();
    // A delay outside the range moves to its nearer end: with a minimum of 300, a delay of 60
    // gives a time 300 seconds from now. std::clamp requires that the minimum is not above
    // LongestDelay.
    return GetClock().UnixSeconds() + std::clamp(secondsDelay, shortest, LongestDelay);
}

void AndroidNotificationsManager::Send(const std::string& notificationId, const std::string& type,
                                       LocalNotification notification) {
    // Worked out before the notification is moved away below.
    const std::string time = ServerTime::LocalTimeText(notification.fireTime);
    notification.intentData = fmt::format("type:{} time:{}", type, time);

    // Has to come before SetId, because it looks up the device's number for the earlier
    // notification under the same id.
    CancelById(notificationId);
    const int id = DeviceNotifications().Send(std::move(notification), config->MainChannel()->id);
    Cache().SetId(notificationId, id);
    Log::Info("Notification scheduled: {}, time: {}", notificationId, time);
    StoreCache();
}

void AndroidNotificationsManager::CancelById(const std::string& notificationId) {
    // An id with no stored number is passed over silently.
    if (const std::optional<int> id = Cache().TryGetId(notificationId))
        DeviceNotifications().Cancel(*id);
}

std::string AndroidNotificationsManager::GetText(const std::string& key) const {
    const Ref<ILocalizationManager> localization = GetApp().Local();
    // Without a localization module the key itself is shown.
    return localization ? localization->GetText(key) : key;
}

NotificationsCache& AndroidNotificationsManager::Cache() {
    // Loaded at the first use. The object is made before Deserialize fills it, so without a
    // serializator its defaults stand.
    if (!notificationsCache) {
        notificationsCache.emplace();
        if (const Ref<ISerializator> serializator = GetApp().Serializator())
            serializator->Deserialize(*notificationsCache);
    }
    return *notificationsCache;
}

void AndroidNotificationsManager::StoreCache() {
    // Cache() reads the stored values if that has not happened yet, so they are loaded before they
    // are overwritten.
    if (const Ref<ISerializator> serializator = GetApp().Serializator())
        serializator->Serialize(Cache(), true);
}

} // namespace CorvexFramework::Notifications
