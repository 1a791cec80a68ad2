/*
 * Plays a social login from a settings asset, with the account's id in Preferences as the only
 * lasting state. LogIn queues a callback, and Answer later runs TryLogIn for it and passes on the
 * result. Account therefore sees a new login only after Answer, while LogOut deletes the id at
 * once.
 */
#include "platform/sdk/social/SocialSdk.h"

#include "platform/base/Log.h"
#include "platform/device/Preferences.h"
#include "platform/scene/assets/Resources.h"

namespace Platform {
namespace {

constexpr char LoggedInKey[] = "SocialAccountId";

Ref<SocialSettings> Settings() {
    return GetResources().Load<SocialSettings>(SocialSettings::AssetPath);
}

/// The reason for a failure, or an empty text.
std::string TryLogIn() {
    const Ref<SocialSettings> settings = Settings();
    if (!settings || settings->account.id.empty())
        return fmt::format("{} names no account", SocialSettings::AssetPath);
    // A failed login writes nothing, so an earlier one stays in force.
    if (settings->error.empty())
        Service<Preferences>().SetString(LoggedInKey, settings->account.id);
    return settings->error;
}

} // namespace

void SocialAccount::Describe(TypeBuilder<SocialAccount>& type) {
    type.Field("id", &SocialAccount::id)
        .Field("fullName", &SocialAccount::fullName)
        .Field("email", &SocialAccount::email);
}

void SocialSettings::Describe(TypeBuilder<SocialSettings>& type) {
    type.Base<Asset>()
        .Field("account", &SocialSettings::account)
        .Field("error", &SocialSettings::error);
}

SocialSdk::SocialSdk() {
    Engine::Current().At(FramePhase::Requests).Add(this, &SocialSdk::Answer);
}

std::optional<SocialAccount> SocialSdk::Account() const {
    const std::string id = Service<Preferences>().GetString(LoggedInKey);
    const Ref<SocialSettings> settings = id.empty() ? nullptr : Settings();
    // The stored id must match the settings: if their account changes from "1" to "2", the old
    // login no longer counts.
    if (settings && settings->account.id == id)
        return settings->account;
    return std::nullopt;
}

void SocialSdk::LogIn(LoginCallback onAnswer) {
    waiting.Add(std::move(onAnswer));
}

void SocialSdk::LogOut() {
    Service<Preferences>().DeleteKey(LoggedInKey);
}

void SocialSdk::Answer() {
    if (waiting.IsEmpty())
        return;
    std::exchange(waiting, {}).ForEach([](const LoginCallback& onAnswer) {
        // TryLogIn runs before the callback, which can therefore already call Account after a
        // success.
        Log::Guard([&] { onAnswer(TryLogIn()); });
    });
}

} // namespace Platform
