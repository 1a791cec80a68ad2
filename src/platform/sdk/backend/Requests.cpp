/*
 * Registers the members of the backend's request types with the reflection builder, each under its
 * wire name. Every Describe is static and reads no request object: it hands over pairs of a name
 * and a pointer to member. A member added to a struct in the header needs a Field here as well,
 * since nothing in these functions finds it by itself. A nested type has its own Describe, and the
 * outer type names only the member that holds it.
 */
#include "platform/sdk/backend/Requests.h"

namespace Platform::PlayFab {

// Part of both login requests. Each flag asks for one optional part of
// GetPlayerCombinedInfoResultPayload: GetPlayerProfile for PlayerProfile, GetUserAccountInfo for
// AccountInfo.
void GetPlayerCombinedInfoRequestParams::Describe(
    TypeBuilder<GetPlayerCombinedInfoRequestParams>& type) {
    type.Field("GetPlayerProfile", &GetPlayerCombinedInfoRequestParams::GetPlayerProfile)
        .Field("GetUserAccountInfo", &GetPlayerCombinedInfoRequestParams::GetUserAccountInfo);
}

void LoginWithCustomIDRequest::Describe(TypeBuilder<LoginWithCustomIDRequest>& type) {
    // The compiler checks the member pointer but not the text beside it: renaming a member stops
    // the build, while a mistyped wire name still compiles.
    type.Field("TitleId", &LoginWithCustomIDRequest::TitleId)
        .Field("CustomId", &LoginWithCustomIDRequest::CustomId)
        .Field("CreateAccount", &LoginWithCustomIDRequest::CreateAccount)
        .Field("InfoRequestParameters", &LoginWithCustomIDRequest::InfoRequestParameters);
}

void LoginWithFacebookRequest::Describe(TypeBuilder<LoginWithFacebookRequest>& type) {
    type.Field("TitleId", &LoginWithFacebookRequest::TitleId)
        .Field("AccessToken", &LoginWithFacebookRequest::AccessToken)
        .Field("InfoRequestParameters", &LoginWithFacebookRequest::InfoRequestParameters);
}

void LinkCustomIDRequest::Describe(TypeBuilder<LinkCustomIDRequest>& type) {
    type.Field("CustomId", &LinkCustomIDRequest::CustomId);
}

void LinkFacebookAccountRequest::Describe(TypeBuilder<LinkFacebookAccountRequest>& type) {
    type.Field("AccessToken", &LinkFacebookAccountRequest::AccessToken);
}

// The wire names differ from those of the iOS request for the same kind of data: AndroidDeviceId
// and AndroidDevice here, DeviceId and DeviceModel there. Keep the two lists apart.
void LinkAndroidDeviceIDRequest::Describe(TypeBuilder<LinkAndroidDeviceIDRequest>& type) {
    type.Field("AndroidDeviceId", &LinkAndroidDeviceIDRequest::AndroidDeviceId)
        .Field("AndroidDevice", &LinkAndroidDeviceIDRequest::AndroidDevice)
        .Field("OS", &LinkAndroidDeviceIDRequest::OS);
}

void LinkIOSDeviceIDRequest::Describe(TypeBuilder<LinkIOSDeviceIDRequest>& type) {
    type.Field("DeviceId", &LinkIOSDeviceIDRequest::DeviceId)
        .Field("DeviceModel", &LinkIOSDeviceIDRequest::DeviceModel)
        .Field("OS", &LinkIOSDeviceIDRequest::OS);
}

void GetPlayerProfileRequest::Describe(TypeBuilder<GetPlayerProfileRequest>& type) {
    type.Field("PlayFabId", &GetPlayerProfileRequest::PlayFabId);
}

void UpdateUserTitleDisplayNameRequest::Describe(
    TypeBuilder<UpdateUserTitleDisplayNameRequest>& type) {
    type.Field("DisplayName", &UpdateUserTitleDisplayNameRequest::DisplayName);
}

void GetTitleDataRequest::Describe(TypeBuilder<GetTitleDataRequest>& type) {
    type.Field("Keys", &GetTitleDataRequest::Keys);
}

void GetUserDataRequest::Describe(TypeBuilder<GetUserDataRequest>& type) {
    type.Field("Keys", &GetUserDataRequest::Keys);
}

// Permission stands beside Data, not inside it, so one request gives all its entries the same
// permission. Entries that need different ones go in separate requests.
void UpdateUserDataRequest::Describe(TypeBuilder<UpdateUserDataRequest>& type) {
    type.Field("Data", &UpdateUserDataRequest::Data)
        .Field("Permission", &UpdateUserDataRequest::Permission);
}

void ExecuteCloudScriptRequest::Describe(TypeBuilder<ExecuteCloudScriptRequest>& type) {
    // FunctionParameter is Json, so a script's arguments can take any shape without a described
    // type of their own.
    type.Field("FunctionName", &ExecuteCloudScriptRequest::FunctionName)
        .Field("FunctionParameter", &ExecuteCloudScriptRequest::FunctionParameter)
        .Field("RevisionSelection", &ExecuteCloudScriptRequest::RevisionSelection)
        .Field("GeneratePlayStreamEvent", &ExecuteCloudScriptRequest::GeneratePlayStreamEvent);
}

// One element of UpdatePlayerStatisticsRequest::Statistics, described by itself because the
// request registers only the list.
void StatisticUpdate::Describe(TypeBuilder<StatisticUpdate>& type) {
    type.Field("StatisticName", &StatisticUpdate::StatisticName)
        .Field("Value", &StatisticUpdate::Value);
}

void UpdatePlayerStatisticsRequest::Describe(TypeBuilder<UpdatePlayerStatisticsRequest>& type) {
    type.Field("Statistics", &UpdatePlayerStatisticsRequest::Statistics);
}

void GetLeaderboardRequest::Describe(TypeBuilder<GetLeaderboardRequest>& type) {
    type.Field("StatisticName", &GetLeaderboardRequest::StatisticName)
        .Field("StartPosition", &GetLeaderboardRequest::StartPosition)
        .Field("MaxResultsCount", &GetLeaderboardRequest::MaxResultsCount)
        .Field("Version", &GetLeaderboardRequest::Version);
}

// The fields of GetLeaderboardRequest and one more flag. The two lists are written out separately,
// so a change to the shared fields has to be made in both.
void GetFriendLeaderboardRequest::Describe(TypeBuilder<GetFriendLeaderboardRequest>& type) {
    type.Field("StatisticName", &GetFriendLeaderboardRequest::StatisticName)
        .Field("StartPosition", &GetFriendLeaderboardRequest::StartPosition)
        .Field("MaxResultsCount", &GetFriendLeaderboardRequest::MaxResultsCount)
        .Field("Version", &GetFriendLeaderboardRequest::Version)
        .Field("IncludeFacebookFriends", &GetFriendLeaderboardRequest::IncludeFacebookFriends);
}

void GetLeaderboardAroundPlayerRequest::Describe(
    TypeBuilder<GetLeaderboardAroundPlayerRequest>& type) {
    // No StartPosition, unlike the other two leaderboard requests: the player's own place decides
    // which entries come back.
    type.Field("StatisticName", &GetLeaderboardAroundPlayerRequest::StatisticName)
        .Field("MaxResultsCount", &GetLeaderboardAroundPlayerRequest::MaxResultsCount)
        .Field("Version", &GetLeaderboardAroundPlayerRequest::Version);
}

void GetContentDownloadUrlRequest::Describe(TypeBuilder<GetContentDownloadUrlRequest>& type) {
    type.Field("Key", &GetContentDownloadUrlRequest::Key);
}

} // namespace Platform::PlayFab
