/*
 * Declares the body of each backend call as a plain aggregate and ties it to its answer through
 * the nested Result alias, so code that knows only the request type can name the type of the
 * answer. Every data member has a default, so a caller sets just what differs, as in {.CustomId =
 * id}. The two types without a Result are parts of other requests and are not calls themselves.
 * Describe lists the members for reflection and must be kept in step with them.
 */
#pragma once

#include "platform/sdk/backend/Results.h"

/// One type for each call of docs/backend.md, named after it, with the members named as on the
/// wire.
namespace Platform::PlayFab {

// With both flags off, as by default, a login asks for nothing beyond the login itself, so callers
// that need the player's data must set them.
struct GetPlayerCombinedInfoRequestParams {
    static void Describe(TypeBuilder<GetPlayerCombinedInfoRequestParams>& type);

    bool GetPlayerProfile = false;
    bool GetUserAccountInfo = false;
};

struct LoginWithCustomIDRequest {
    using Result = LoginResult;
    static void Describe(TypeBuilder<LoginWithCustomIDRequest>& type);

    /// The client's own when empty.
    std::string TitleId = {};
    std::string CustomId = {};
    // Has to be set for an unknown id to become a new player. LoginResult::NewlyCreated then tells
    // whether that happened.
    bool CreateAccount = false;
    GetPlayerCombinedInfoRequestParams InfoRequestParameters = {};
};

// Has no CreateAccount member, unlike the custom id login, so a request of this type cannot ask
// for a new player.
struct LoginWithFacebookRequest {
    using Result = LoginResult;
    static void Describe(TypeBuilder<LoginWithFacebookRequest>& type);

    /// The client's own when empty.
    std::string TitleId = {};
    std::string AccessToken = {};
    GetPlayerCombinedInfoRequestParams InfoRequestParameters = {};
};

// Like the other link requests it has an EmptyResult: success brings no data, so there is nothing
// in the answer to read.
struct LinkCustomIDRequest {
    using Result = EmptyResult;
    static void Describe(TypeBuilder<LinkCustomIDRequest>& type);

    std::string CustomId = {};
};

struct LinkFacebookAccountRequest {
    using Result = EmptyResult;
    static void Describe(TypeBuilder<LinkFacebookAccountRequest>& type);

    std::string AccessToken = {};
};

struct UnlinkFacebookAccountRequest {
    using Result = EmptyResult;
    // There is nothing to register, but the function must exist so that the type can be described
    // like the other requests.
    static void Describe(TypeBuilder<UnlinkFacebookAccountRequest>&) {}
};

struct LinkAndroidDeviceIDRequest {
    using Result = EmptyResult;
    static void Describe(TypeBuilder<LinkAndroidDeviceIDRequest>& type);

    std::string AndroidDeviceId = {};
    std::string AndroidDevice = {};
    std::string OS = {};
};

struct LinkIOSDeviceIDRequest {
    using Result = EmptyResult;
    static void Describe(TypeBuilder<LinkIOSDeviceIDRequest>& type);

    std::string DeviceId = {};
    std::string DeviceModel = {};
    std::string OS = {};
};

struct GetPlayerProfileRequest {
    using Result = GetPlayerProfileResult;
    static void Describe(TypeBuilder<GetPlayerProfileRequest>& type);

    std::string PlayFabId = {};
};

struct UpdateUserTitleDisplayNameRequest {
    using Result = UpdateUserTitleDisplayNameResult;
    static void Describe(TypeBuilder<UpdateUserTitleDisplayNameRequest>& type);

    /// From 3 to 25 characters.
    std::string DisplayName = {};
};

struct GetTitleDataRequest {
    using Result = GetTitleDataResult;
    static void Describe(TypeBuilder<GetTitleDataRequest>& type);

    std::vector<std::string> Keys = {};
};

struct GetUserDataRequest {
    using Result = GetUserDataResult;
    static void Describe(TypeBuilder<GetUserDataRequest>& type);

    std::vector<std::string> Keys = {};
};

struct UpdateUserDataRequest {
    using Result = UpdateUserDataResult;
    static void Describe(TypeBuilder<UpdateUserDataRequest>& type);

    // Values are text, so a number or an object has to be turned into a string first, for example
    // 5 into "5".
    std::map<std::string, std::string> Data = {};
    /// Or "Public".
    std::string Permission = "Private";
};

struct ExecuteCloudScriptRequest {
    using Result = ExecuteCloudScriptResult;
    static void Describe(TypeBuilder<ExecuteCloudScriptRequest>& type);

    std::string FunctionName = {};
    Json FunctionParameter = {};
    /// Or "Latest".
    std::string RevisionSelection = "Live";
    bool GeneratePlayStreamEvent = false;
};

struct StatisticUpdate {
    static void Describe(TypeBuilder<StatisticUpdate>& type);

    std::string StatisticName = {};
    // Whole numbers only, as in PlayerLeaderboardEntry::StatValue. A fraction has to be scaled
    // before it is sent, for example 12.34 seconds as 1234 hundredths.
    int Value = 0;
};

struct UpdatePlayerStatisticsRequest {
    using Result = EmptyResult;
    static void Describe(TypeBuilder<UpdatePlayerStatisticsRequest>& type);

    // Several statistics can go in one call, each with its own name and value.
    std::vector<StatisticUpdate> Statistics = {};
};

struct GetLeaderboardRequest {
    using Result = GetLeaderboardResult;
    static void Describe(TypeBuilder<GetLeaderboardRequest>& type);

    std::string StatisticName = {};
    // Counts from 0, like PlayerLeaderboardEntry::Position: 20 here with 10 results asks for
    // positions 20 to 29.
    int StartPosition = 0;
    /// 100 at most.
    int MaxResultsCount = 10;
    // Optional, so that asking for version 0 and naming no version stay apart.
    std::optional<int> Version = {};
};

// Shares its Result with the other leaderboard requests, so the same code can show all three
// answers.
struct GetFriendLeaderboardRequest {
    using Result = GetLeaderboardResult;
    static void Describe(TypeBuilder<GetFriendLeaderboardRequest>& type);

    std::string StatisticName = {};
    int StartPosition = 0;
    /// 100 at most.
    int MaxResultsCount = 10;
    std::optional<int> Version = {};
    bool IncludeFacebookFriends = false;
};

struct GetLeaderboardAroundPlayerRequest {
    using Result = GetLeaderboardResult;
    static void Describe(TypeBuilder<GetLeaderboardAroundPlayerRequest>& type);

    std::string StatisticName = {};
    /// 100 at most.
    int MaxResultsCount = 10;
    std::optional<int> Version = {};
};

struct GetContentDownloadUrlRequest {
    using Result = GetContentDownloadUrlResult;
    static void Describe(TypeBuilder<GetContentDownloadUrlRequest>& type);

    std::string Key = {};
};

} // namespace Platform::PlayFab
