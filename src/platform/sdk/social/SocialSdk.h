#pragma once

#include "platform/base/Event.h"
#include "platform/scene/assets/Asset.h"

namespace Platform {

struct SocialAccount {
    static void Describe(TypeBuilder<SocialAccount>& type);

    /// "dev:<id>:<full name>", which only the local server accepts.
    std::string AccessToken() const { return "dev:" + id + ":" + fullName; }

    std::string id, fullName, email;
};

/// How the stand-in's player answers the login dialog.
class SocialSettings final : public Asset {
public:
    static constexpr const char* AssetPath = "Configs/SocialSettings";

    static void Describe(TypeBuilder<SocialSettings>& type);

    SocialAccount account;
    /// Unless it is empty, every login fails with this text.
    std::string error;
};

/// Stands in for a social network's login. Reach it as `Service<SocialSdk>()`. A login lasts from
/// run to run; only the account's id is kept, never its token.
class SocialSdk : public virtual Object {
public:
    /// Takes the reason for a failure, which is empty after a success.
    using LoginCallback = Callback<const std::string&>;

    SocialSdk();

    /// Absent while nobody is logged in.
    std::optional<SocialAccount> Account() const;

    /// Answers once, at the start of the next frame. Without an account in the settings it fails.
    void LogIn(LoginCallback onAnswer);
    void LogOut();

private:
    void Answer();

    Event<const std::string&> waiting;
};

} // namespace Platform
