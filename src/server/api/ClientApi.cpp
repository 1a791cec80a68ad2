/*
 * Answers one client call at a time. AnswerClientCall finds the handler by name in Endpoints, lets
 * the ticket decide which player is calling unless the entry opts out, and hands the parsed body
 * to the handler. A handler returns just the `data` member, which Envelope wraps. A refusal leaves
 * as an ApiError, and ErrorEnvelope gives it the same outer shape. The handlers keep no state
 * between calls: what lasts is in the database and the settings that Call carries.
 */
#include "server/api/ClientApi.h"

#include "server/api/Accounts.h"
#include "server/api/CloudScripts.h"
#include "server/api/Content.h"
#include "server/api/Leaderboard.h"
#include "server/wire/Fields.h"

#include <algorithm>

namespace Vaultrix::Server {
namespace {

constexpr int DefaultPageSize = 10;
constexpr int MaxPageSize = 100;

// A player without a name gets no DisplayName member at all, rather than an empty one.
Json Profile(const std::string& player, const std::string& displayName) {
    Json profile = {{"PlayerId", player}};
    if (!displayName.empty())
        profile["DisplayName"] = displayName;
    return profile;
}

// Each part is added only if its flag is set, so a request that sets neither gets an empty object.
Json InfoPayload(const Account& account, const Fields& wanted) {
    Json payload = Json::object();
    if (wanted.Flag("GetPlayerProfile"))
        payload["PlayerProfile"] = Profile(account.id, account.displayName);
    if (wanted.Flag("GetUserAccountInfo")) {
        Json& info = payload["AccountInfo"];
        info["PlayFabId"] = account.id;
        if (account.facebook)
            info["FacebookInfo"] = {{"FacebookId", account.facebook->id},
                                    {"FullName", account.facebook->fullName}};
    }
    return payload;
}

/// `identity` is what `Accounts::OwnerOf` and `Accounts::Link` take.
template <class... Identity>
Json Login(const Call& call, const Fields& request, const Identity&... identity) {
    // Checked before the database is touched, so a client of another title can neither find nor
    // create a player here.
    if (request.Text("TitleId") != call.settings.titleId)
        throw ApiError(Errors::InvalidParams, "This server does not serve that TitleId");
    Accounts accounts(call.database);
    const auto owner = accounts.OwnerOf(identity...);
    // An unknown identity creates a player only on request; otherwise a login with a wrong id
    // would quietly start a new account.
    if (!owner && !request.Flag("CreateAccount"))
        throw ApiError(Errors::AccountNotFound, "User not found");

    const std::string player = owner ? *owner : accounts.Create();
    // Without this link the next login with the same identity would not find the new player.
    if (!owner)
        accounts.Link(player, identity...);
    // Read after the linking, so that the first login through Facebook can already report its
    // FacebookInfo. The session is opened later still, so a failure here leaves none behind.
    Json payload = InfoPayload(accounts.Get(player), request.Object("InfoRequestParameters"));
    return {{"SessionTicket", accounts.OpenSession(player)},
            {"PlayFabId", player},
            {"NewlyCreated", !owner},
            {"InfoResultPayload", std::move(payload)}};
}

Json LoginWithCustomId(const Call& call, const Fields& request) {
    return Login(call, request, IdentifierKind::Custom, request.Name("CustomId"));
}

// The token is read before Login runs, so a bad one is refused ahead of the TitleId check and
// creates nothing.
Json LoginWithFacebook(const Call& call, const Fields& request) {
    return Login(call, request, FacebookUser::FromToken(request.Text("AccessToken")));
}

// Picks the Accounts::Link overload by the identity's type. The identity goes to the player whom
// the ticket named, never to one named in the request.
template <class... Identity>
Json Link(const Call& call, const Identity&... identity) {
    Accounts(call.database).Link(call.player, identity...);
    return Json::object();
}

Json LinkCustomId(const Call& call, const Fields& request) {
    return Link(call, IdentifierKind::Custom, request.Name("CustomId"));
}

Json LinkAndroidDeviceId(const Call& call, const Fields& request) {
    return Link(call, IdentifierKind::AndroidDevice, request.Name("AndroidDeviceId"));
}

Json LinkIosDeviceId(const Call& call, const Fields& request) {
    return Link(call, IdentifierKind::IosDevice, request.Name("DeviceId"));
}

Json LinkFacebookAccount(const Call& call, const Fields& request) {
    return Link(call, FacebookUser::FromToken(request.Text("AccessToken")));
}

Json UnlinkFacebookAccount(const Call& call, const Fields&) {
    Accounts(call.database).UnlinkFacebook(call.player);
    return Json::object();
}

Json GetPlayerProfile(const Call& call, const Fields& request) {
    const std::string player = request.Text("PlayFabId");
    // An empty PlayFabId means the caller; any other id reads that player's profile.
    const Account account = Accounts(call.database).Get(player.empty() ? call.player : player);
    return {{"PlayerProfile", Profile(account.id, account.displayName)}};
}

Json UpdateUserTitleDisplayName(const Call& call, const Fields& request) {
    const std::string name = request.Text("DisplayName");
    // Rename throws if it refuses the name, so the answer echoes only a name that was accepted.
    Accounts(call.database).Rename(call.player, name);
    return {{"DisplayName", name}};
}

/// A request without keys asks for all of them.
bool IsAskedFor(const std::vector<std::string>& keys, const std::string& key) {
    return keys.empty() || std::ranges::find(keys, key) != keys.end();
}

// Title data comes from the settings and is the same for every player. A requested key that does
// not exist is left out of the answer without an error.
Json GetTitleData(const Call& call, const Fields& request) {
    const auto keys = request.Texts("Keys");
    Json data = Json::object();
    for (const auto& [key, record] : call.settings.titleData)
        if (IsAskedFor(keys, key))
            data[key] = record;
    return {{"Data", std::move(data)}};
}

Json GetUserData(const Call& call, const Fields& request) {
    const auto keys = request.Texts("Keys");
    Json data = Json::object();
    // The query fetches all of the caller's rows and IsAskedFor filters them here, which keeps the
    // statement the same for any number of keys.
    Rows rows = call.database.Query("SELECT key, value, permission FROM user_data WHERE player = ?",
                                    call.player);
    while (rows.Next())
        if (IsAskedFor(keys, rows.Text(0)))
            data[rows.Text(0)] = {{"Value", rows.Text(1)}, {"Permission", rows.Text(2)}};
    return {{"Data", std::move(data)}};
}

Json UpdateUserData(const Call& call, const Fields& request) {
    const std::string permission = request.Text("Permission", "Private");
    // Checked ahead of the loop, so a bad permission writes nothing. The one permission applies to
    // every key in the request.
    if (permission != "Private" && permission != "Public")
        throw ApiError(Errors::InvalidParams, "Permission is Private or Public");
    for (const auto& [key, value] : request.TextsByKey("Data")) {
        if (key.empty() || key.size() > Fields::MaxNameLength)
            throw ApiError(Errors::InvalidParams, "A data key is empty or too long");
        call.database.Run("INSERT OR REPLACE INTO user_data VALUES (?, ?, ?, ?)", call.player, key,
                          value, permission);
    }
    // The version rises once per request, however many keys it wrote: from 4 to 5 for one key or
    // for ten. RETURNING yields the number after the increase.
    Rows version = call.database.Query(
        "UPDATE players SET data_version = data_version + 1 WHERE id = ? RETURNING data_version",
        call.player);
    // Moves to the returned row, which has to happen before Int can read it.
    version.Next();
    return {{"DataVersion", version.Int(0)}};
}

Leaderboard BoardOf(const Call& call, const Fields& request) {
    return {call.database, request.Name("StatisticName")};
}

Json UpdatePlayerStatistics(const Call& call, const Fields& request) {
    // Every update names its own statistic. They are posted in order, so if one statistic appears
    // twice, with 5 and then 3, the 3 stays.
    for (const Fields& update : request.Objects("Statistics"))
        BoardOf(call, update).Post(call.player, update.Int("Value"));
    return Json::object();
}

int PageSize(const Fields& request) {
    // The range includes 0, which gives an empty page.
    return request.Int("MaxResultsCount", DefaultPageSize, 0, MaxPageSize);
}

int StartPosition(const Fields& request) {
    return request.Int("StartPosition", 0, 0);
}

// Cuts a page out of a ranked list: with 25 standings, start 20 and size 10 it holds 20 to 24, and
// a start past the end gives an empty list. Positions come from the standings, so they count from
// the top of the board, not of the page.
Json Page(const std::vector<Standing>& standings, int start, int size) {
    Json entries = Json::array();
    // Written as `i - start < size` because `start + size` could overflow for a very large start.
    for (int i = start; i < std::ssize(standings) && i - start < size; ++i) {
        const Standing& standing = standings[i];
        Json entry = {{"PlayFabId", standing.player},
                      {"StatValue", standing.value},
                      {"Position", standing.position},
                      {"Profile", Profile(standing.player, standing.displayName)}};
        if (!standing.displayName.empty())
            entry["DisplayName"] = standing.displayName;
        entries.push_back(std::move(entry));
    }
    return {{"Leaderboard", std::move(entries)}};
}

Json GetLeaderboard(const Call& call, const Fields& request) {
    return Page(BoardOf(call, request).Everyone(), StartPosition(request), PageSize(request));
}

Json GetFriendLeaderboard(const Call& call, const Fields& request) {
    const bool facebookFriends = request.Flag("IncludeFacebookFriends", true);
    return Page(BoardOf(call, request).FriendsOf(call.player, facebookFriends),
                StartPosition(request), PageSize(request));
}

Json GetLeaderboardAroundPlayer(const Call& call, const Fields& request) {
    std::vector<Standing> standings = BoardOf(call, request).Everyone();
    // A player without a value is shown after the last one, with the value 0; this entry exists
    // only in the answer. The position has to be taken before push_back, which invalidates `own`.
    const auto own = std::ranges::find(standings, call.player, &Standing::player);
    const int position = static_cast<int>(own - standings.begin());
    if (own == standings.end())
        standings.push_back({.player = call.player,
                             .displayName = Accounts(call.database).Get(call.player).displayName,
                             .position = position});
    const int size = PageSize(request);
    // Keeps the page full near the end of the board. With 40 standings and size 10 the last start
    // is 30, so position 37 gives 32, clamped to 30, and position 2 gives -3, clamped to 0. The
    // max keeps the upper bound from falling below 0 on a short board, as std::clamp requires.
    const int lastStart = std::max(0, static_cast<int>(standings.size()) - size);
    return Page(standings, std::clamp(position - size / 2, 0, lastStart), size);
}

Json GetContentDownloadUrl(const Call& call, const Fields& request) {
    const std::string key = request.Name("Key");
    // Only the form of the key is checked. Whether such content exists shows when the URL is
    // fetched.
    if (!IsPlainPath(key))
        throw ApiError(Errors::InvalidParams, "A content key is a plain relative path");
    return {{"URL", call.baseUrl + Content::PathOf(key)}};
}

struct Endpoint {
    std::string_view name;
    Json (*answer)(const Call&, const Fields& request);
    // True by default, so an entry that says nothing about tickets demands one.
    bool needsTicket = true;
};

// Names match exactly, including case. The logins go without a ticket because they are where a
// client gets one.
constexpr Endpoint Endpoints[] = {
    {.name = "LoginWithCustomID", .answer = LoginWithCustomId, .needsTicket = false},
    {.name = "LoginWithFacebook", .answer = LoginWithFacebook, .needsTicket = false},
    {"LinkCustomID", LinkCustomId},
    {"LinkAndroidDeviceID", LinkAndroidDeviceId},
    {"LinkIOSDeviceID", LinkIosDeviceId},
    {"LinkFacebookAccount", LinkFacebookAccount},
    {"UnlinkFacebookAccount", UnlinkFacebookAccount},
    {"GetPlayerProfile", GetPlayerProfile},
    {"UpdateUserTitleDisplayName", UpdateUserTitleDisplayName},
    {"GetTitleData", GetTitleData},
    {"GetUserData", GetUserData},
    {"UpdateUserData", UpdateUserData},
    {"ExecuteCloudScript", ExecuteCloudScript},
    {"UpdatePlayerStatistics", UpdatePlayerStatistics},
    {"GetLeaderboard", GetLeaderboard},
    {"GetFriendLeaderboard", GetFriendLeaderboard},
    {"GetLeaderboardAroundPlayer", GetLeaderboardAroundPlayer},
    {"GetContentDownloadUrl", GetContentDownloadUrl},
};

Reply Envelope(int status, const char* statusName, Json members) {
    members["code"] = status;
    members["status"] = statusName;
    // The `replace` handler writes U+FFFD for bytes that are not valid UTF-8, where the default
    // would throw while the answer is being built.
    return {status, members.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

} // namespace

Reply AnswerClientCall(Call call, std::string_view name, std::string_view ticket,
                       std::string_view body) {
    const auto endpoint = std::ranges::find(Endpoints, name, &Endpoint::name);
    if (endpoint == std::end(Endpoints))
        throw ApiError(Errors::InvalidParams, "This server has no such call");
    // `call` is this function's own copy, so setting the player does not reach the caller.
    // Handlers that need a ticket rely on it being set here.
    if (endpoint->needsTicket)
        call.player = Accounts(call.database).Authenticate(ticket);

    // With exceptions off a malformed body becomes a discarded value, which is passed on to
    // Fields.
    const Json request = Json::parse(body, nullptr, /*allow_exceptions=*/false);
    Json data = endpoint->answer(call, {request, "the body"});
    return Envelope(200, "OK", {{"data", std::move(data)}});
}

// The HTTP status also appears as `code` in the body, while `errorCode` carries the error kind's
// own number.
Reply ErrorEnvelope(const ApiError& error) {
    const ErrorKind& kind = error.kind;
    return Envelope(
        kind.httpStatus, kind.httpStatusName,
        {{"error", kind.name}, {"errorCode", kind.code}, {"errorMessage", error.what()}});
}

} // namespace Vaultrix::Server
