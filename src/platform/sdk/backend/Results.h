#pragma once

#include "platform/base/reflection/Reflection.h"

/// What the backend answers, with the members named as on the wire. Others are dropped.
namespace Platform::PlayFab {

struct PlayerProfileModel {
    static void Describe(TypeBuilder<PlayerProfileModel>& type);

    std::string PlayerId;
    std::string DisplayName;
    std::string AvatarUrl;
};

struct UserFacebookInfo {
    static void Describe(TypeBuilder<UserFacebookInfo>& type);

    std::string FacebookId;
    std::string FullName;
};

struct UserAccountInfo {
    static void Describe(TypeBuilder<UserAccountInfo>& type);

    std::string PlayFabId;
    /// Absent until the account is linked.
    std::optional<UserFacebookInfo> FacebookInfo;
};

/// What a login tells of the player. It is stored on the device, so it must never gain a member
/// that carries a login identifier.
struct GetPlayerCombinedInfoResultPayload {
    static void Describe(TypeBuilder<GetPlayerCombinedInfoResultPayload>& type);

    /// The hosted service leaves it out for a new player.
    std::optional<PlayerProfileModel> PlayerProfile;
    std::optional<UserAccountInfo> AccountInfo;
};

struct LoginResult {
    static void Describe(TypeBuilder<LoginResult>& type);

    std::string SessionTicket;
    std::string PlayFabId;
    bool NewlyCreated = false;
    std::optional<GetPlayerCombinedInfoResultPayload> InfoResultPayload;
};

struct EmptyResult {
    static void Describe(TypeBuilder<EmptyResult>&) {}
};

struct GetPlayerProfileResult {
    static void Describe(TypeBuilder<GetPlayerProfileResult>& type);

    PlayerProfileModel PlayerProfile;
};

struct UpdateUserTitleDisplayNameResult {
    static void Describe(TypeBuilder<UpdateUserTitleDisplayNameResult>& type);

    std::string DisplayName;
};

struct GetTitleDataResult {
    static void Describe(TypeBuilder<GetTitleDataResult>& type);

    std::map<std::string, std::string> Data;
};

struct UserDataRecord {
    static void Describe(TypeBuilder<UserDataRecord>& type);

    std::string Value;
    std::string Permission;
};

struct GetUserDataResult {
    static void Describe(TypeBuilder<GetUserDataResult>& type);

    std::map<std::string, UserDataRecord> Data;
};

struct UpdateUserDataResult {
    static void Describe(TypeBuilder<UpdateUserDataResult>& type);

    std::int64_t DataVersion = 0;
};

struct ScriptExecutionError {
    static void Describe(TypeBuilder<ScriptExecutionError>& type);

    std::string Error;
    std::string Message;
};

struct ExecuteCloudScriptResult {
    static void Describe(TypeBuilder<ExecuteCloudScriptResult>& type);

    /// Null when the function returned nothing.
    Json FunctionResult;
    /// A script's own failure arrives here, in a call that succeeded.
    std::optional<ScriptExecutionError> Error;
};

struct PlayerLeaderboardEntry {
    static void Describe(TypeBuilder<PlayerLeaderboardEntry>& type);

    std::string PlayFabId;
    std::string DisplayName;
    int StatValue = 0;
    /// From 0.
    int Position = 0;
    std::optional<PlayerProfileModel> Profile;
};

struct GetLeaderboardResult {
    static void Describe(TypeBuilder<GetLeaderboardResult>& type);

    std::vector<PlayerLeaderboardEntry> Leaderboard;
};

struct GetContentDownloadUrlResult {
    static void Describe(TypeBuilder<GetContentDownloadUrlResult>& type);

    std::string URL;
};

} // namespace Platform::PlayFab
