/*
 * Fills one type registry with everything the modules need. RegisterModulesTypes first hands the
 * registry to the kernel, audio, graphics, physics and widget registrations, and then adds the
 * modules' own classes, their settings and the bundle links. It keeps no state: the result is in
 * the caller's registry.
 */
#include "modules/RegisterTypes.h"

#include "kernel/RegisterTypes.h"
#include "kernel/bundles/AssetBundleLinks.h"
#include "modules/localization/LocalizationManager.h"
#include "modules/network/NetworkManager.h"
#include "modules/notifications/AndroidNotificationsManager.h"
#include "modules/pointer/EventsManager.h"
#include "modules/resources/ResourcesManager.h"
#include "modules/sound/SoundManager.h"
#include "modules/storage/EncryptedPrefs.h"
#include "modules/storage/EncryptedSerializator.h"
#include "modules/storage/JsonSerializator.h"
#include "modules/time/ServerTimeManager.h"
#include "modules/timer/CoroutineManager.h"
#include "modules/timer/CoroutineTimer.h"
#include "modules/wallet/WalletManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/RegisterTypes.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/RegisterTypes.h"
#include "platform/graphics/pictures/Sprite.h"
#include "platform/physics/RegisterTypes.h"
#include "platform/widgets/RegisterTypes.h"

namespace CorvexFramework {

void RegisterModulesTypes(TypeRegistry& types) {
    RegisterKernelTypes(types);
    RegisterAudioTypes(types);
    RegisterGraphicsTypes(types);
    RegisterPhysicsTypes(types);
    RegisterWidgetTypes(types);
    types.Add<AudioClipBundleLink, MaterialBundleLink, SpriteBundleLink, TextureBundleLink>();
    types.Add<CoroutineTimer::CoroutineTimer, CoroutineManager::CoroutineManager>();
    // Both serializators are made known; which one an application uses is not decided here.
    types.Add<LocalCacheManager::JsonSerializator, EncryptedSerializator::EncryptedSerializator>();
    types.Add<EncryptedPrefs::EncryptedPrefs, EncryptedPrefs::EncryptedPrefsConfig>();
    types.Add<Localization::LocalizationManager, Localization::LocalizationConfig>();
    types.Add<Network::NetworkManager, ServerTime::ServerTimeManager>();
    // TextAsset is no module: it is the kind of asset as which LocalizationManager loads its
    // packaged sheet.
    types.Add<WalletManager::WalletManager, ResourcesManager::ResourcesManager, TextAsset>();
    types.Add<EventsManager::EventsManager, Sound::SoundManager, Sound::SoundManagerConfig>();
    // The settings class belongs beside its manager, whose start is rejected when no
    // NotificationsConfig with a main channel is linked.
    types.Add<Notifications::AndroidNotificationsManager, Notifications::NotificationsConfig,
              Notifications::Notification, Notifications::NotificationChannel>();
}

} // namespace CorvexFramework
