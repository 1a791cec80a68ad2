/*
 * Feeds fuzzed JSON to the reflected record types and checks that reading is all or nothing and
 * that saving is stable. A text that parses must first survive its own dump; the same JSON is then
 * read into a fresh record of each listed type, whatever type it was meant for.
 */
#include "backend/account/PlayfabProfile.h"
#include "fuzz/FuzzTest.h"
#include "kernel/bundles/BundlesStorageIndex.h"
#include "kernel/services/cloud/Wallet.h"
#include "modules/localization/LocalizationManager.h"
#include "modules/notifications/NotificationsCache.h"
#include "modules/sound/SoundManager.h"
#include "platform/base/reflection/Serialization.h"
#include "platform/device/Notifications.h"
#include "platform/sdk/backend/Results.h"
#include "progress/ProgressData.h"

namespace Testing {
namespace {

using namespace CorvexFramework;

/// What the device stores, and what the backend answers.
constexpr LazyType RecordTypes[] = {
    TypeOf<ProgressTracker::ProgressData>,
    TypeOf<ProgressTracker::ProgressTrackerConfig>,
    TypeOf<SharedData::Wallet>,
    TypeOf<Localization::LocalizationManager::SelectedLanguage>,
    TypeOf<Sound::SoundManagerState>,
    TypeOf<Notifications::NotificationsCache>,
    TypeOf<LocalNotification>,
    TypeOf<Core::BundlesStorageIndex>,
    TypeOf<Playfab::PlayfabProfile>,
    TypeOf<PlayFab::LoginResult>,
    TypeOf<PlayFab::GetUserDataResult>,
    TypeOf<PlayFab::GetLeaderboardResult>,
    TypeOf<PlayFab::ExecuteCloudScriptResult>,
};

// A FormatError is an expected answer to damaged text and becomes nullopt; other exceptions pass
// through to the caller.
std::optional<Json> TryParse(const std::string& text) {
    try {
        return Json::Parse(text);
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

/// Either the record is left as it was, or what is saved of it reads back the same.
void ExpectSoundReading(const Json& json, const Type& type) {
    // The second record stays at its defaults until the first has been read, so it also serves as
    // the picture of an untouched one.
    const Boxed record = type.Create(), reloaded = type.Create();
    const auto saved = [&](const Boxed& each) { return type.Write(each.value.get()).Dump(); };
    try {
        FromJsonOverwrite(json, type, record.value.get());
    } catch (const FormatError&) {
        // A refusal halfway through must not leave some fields already overwritten.
        EXPECT_EQ(saved(record), saved(reloaded)) << type.Name();
        return;
    }
    const std::string text = saved(record);
    // Outside the try on purpose: a record has to accept what it saved itself, so a FormatError
    // here is not swallowed.
    FromJsonOverwrite(Json::Parse(text), type, reloaded.value.get());
    EXPECT_EQ(saved(reloaded), text) << type.Name();
}

} // namespace

TEST_F(FuzzTest, Records) {
    Fuzz([](const std::string& text) {
        const std::optional<Json> json = TryParse(text);
        if (!json)
            return;
        EXPECT_TRUE(Json::Parse(json->Dump()) == *json) << json->Dump();
        for (const LazyType type : RecordTypes)
            ExpectSoundReading(*json, type());
    });
}

} // namespace Testing
