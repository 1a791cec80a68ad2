/*
 * Registers the members of the backend's answers with the reflection builder under their wire
 * names. The types nest: a login result holds an optional payload, which holds an optional profile
 * and account, and each level describes only its own members. Where a member is a std::optional,
 * its absence is a normal answer that readers must test for.
 */
#include "platform/sdk/backend/Results.h"

namespace Platform::PlayFab {

void PlayerProfileModel::Describe(TypeBuilder<PlayerProfileModel>& type) {
    type.Field("PlayerId", &PlayerProfileModel::PlayerId)
        .Field("DisplayName", &PlayerProfileModel::DisplayName)
        .Field("AvatarUrl", &PlayerProfileModel::AvatarUrl);
}

void UserFacebookInfo::Describe(TypeBuilder<UserFacebookInfo>& type) {
    type.Field("FacebookId", &UserFacebookInfo::FacebookId)
        .Field("FullName", &UserFacebookInfo::FullName);
}

void UserAccountInfo::Describe(TypeBuilder<UserAccountInfo>& type) {
    type.Field("PlayFabId", &UserAccountInfo::PlayFabId)
        .Field("FacebookInfo", &UserAccountInfo::FacebookInfo);
}

// Test each part before use, even after a login that asked for both.
void GetPlayerCombinedInfoResultPayload::Describe(
    TypeBuilder<GetPlayerCombinedInfoResultPayload>& type) {
    type.Field("PlayerProfile", &GetPlayerCombinedInfoResultPayload::PlayerProfile)
        .Field("AccountInfo", &GetPlayerCombinedInfoResultPayload::AccountInfo);
}

// SessionTicket belongs to this level and not to InfoResultPayload, so keeping the payload on the
// device does not keep the ticket.
void LoginResult::Describe(TypeBuilder<LoginResult>& type) {
    type.Field("SessionTicket", &LoginResult::SessionTicket)
        .Field("PlayFabId", &LoginResult::PlayFabId)
        .Field("NewlyCreated", &LoginResult::NewlyCreated)
        .Field("InfoResultPayload", &LoginResult::InfoResultPayload);
}

// The profile is a plain member here, not an optional as in the login payload, so this type cannot
// express that it is missing.
void GetPlayerProfileResult::Describe(TypeBuilder<GetPlayerProfileResult>& type) {
    type.Field("PlayerProfile", &GetPlayerProfileResult::PlayerProfile);
}

void UpdateUserTitleDisplayNameResult::Describe(
    TypeBuilder<UpdateUserTitleDisplayNameResult>& type) {
    type.Field("DisplayName", &UpdateUserTitleDisplayNameResult::DisplayName);
}

// Title data maps a key straight to its text, while GetUserDataResult maps it to a UserDataRecord,
// which also carries the permission.
void GetTitleDataResult::Describe(TypeBuilder<GetTitleDataResult>& type) {
    type.Field("Data", &GetTitleDataResult::Data);
}

void UserDataRecord::Describe(TypeBuilder<UserDataRecord>& type) {
    type.Field("Value", &UserDataRecord::Value).Field("Permission", &UserDataRecord::Permission);
}

void GetUserDataResult::Describe(TypeBuilder<GetUserDataResult>& type) {
    type.Field("Data", &GetUserDataResult::Data);
}

void UpdateUserDataResult::Describe(TypeBuilder<UpdateUserDataResult>& type) {
    type.Field("DataVersion", &UpdateUserDataResult::DataVersion);
}

void ScriptExecutionError::Describe(TypeBuilder<ScriptExecutionError>& type) {
    type.Field("Error", &ScriptExecutionError::Error)
        .Field("Message", &ScriptExecutionError::Message);
}

// Look at Error before using FunctionResult, since a call that succeeded can bring either.
void ExecuteCloudScriptResult::Describe(TypeBuilder<ExecuteCloudScriptResult>& type) {
    type.Field("FunctionResult", &ExecuteCloudScriptResult::FunctionResult)
        .Field("Error", &ExecuteCloudScriptResult::Error);
}

// DisplayName is in the entry itself, so a row can be named without the optional Profile. An
// avatar is found only through Profile.
void PlayerLeaderboardEntry::Describe(TypeBuilder<PlayerLeaderboardEntry>& type) {
    type.Field("PlayFabId", &PlayerLeaderboardEntry::PlayFabId)
        .Field("DisplayName", &PlayerLeaderboardEntry::DisplayName)
        .Field("StatValue", &PlayerLeaderboardEntry::StatValue)
        .Field("Position", &PlayerLeaderboardEntry::Position)
        .Field("Profile", &PlayerLeaderboardEntry::Profile);
}

// The Result of three requests: global, friends and around the player. A change here reaches all
// of them.
void GetLeaderboardResult::Describe(TypeBuilder<GetLeaderboardResult>& type) {
    type.Field("Leaderboard", &GetLeaderboardResult::Leaderboard);
}

void GetContentDownloadUrlResult::Describe(TypeBuilder<GetContentDownloadUrlResult>& type) {
    // The capitals are the wire's spelling, so do not tidy the name.
    type.Field("URL", &GetContentDownloadUrlResult::URL);
}

} // namespace Platform::PlayFab
