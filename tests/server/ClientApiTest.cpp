/*
 * Exercises the client API over HTTP: logins, linked identifiers, display names, user data, title
 * data and leaderboards. Tests obtain a Player from Login() and pass its ticket to later calls.
 * Ask() is for calls that must succeed, ErrorOf() for the name of an expected error, and Post()
 * for bodies or tickets that the other two cannot express. The accounts live in the fixture's data
 * folder, so they outlast Restart() but not the test.
 */
#include "server/ServerTest.h"

namespace Vaultrix::Server {
namespace {

using testing::HasSubstr;
using testing::Not;

class ClientApiTest : public ServerTest {
protected:
    void PostScore(const Player& player, int value) {
        // The extra pair of braces makes "Statistics" an array holding one object; without it the
        // initializer would become the object itself.
        Ask(player, "UpdatePlayerStatistics",
            {{"Statistics", {{{"StatisticName", "best"}, {"Value", value}}}}});
    }

    Json Board(const Player& player, const std::string& call, int count) {
        return Ask(player, call, {{"StatisticName", "best"}, {"MaxResultsCount", count}})
            .at("Leaderboard");
    }
};

TEST_F(ClientApiTest, AnIdentifierReachesTheSameAccountAcrossRestarts) {
    Json login = {{"TitleId", "DEV00"}, {"CustomId", "device"}};
    // Without CreateAccount an unknown identifier is an error and adds no account, so the login
    // after it can still report NewlyCreated.
    EXPECT_EQ(ErrorOf({}, "LoginWithCustomID", login), "AccountNotFound");
    login["CreateAccount"] = true;
    login["InfoRequestParameters"] = {{"GetPlayerProfile", true}, {"GetUserAccountInfo", true}};
    Json first = Ask({}, "LoginWithCustomID", login);
    const Player player{first["PlayFabId"], first["SessionTicket"]};
    EXPECT_EQ(first["NewlyCreated"], true);

    Restart();
    // This uses the ticket issued before the restart, so tickets must outlast the server object
    // too. The name is set before the second login so that the login's payload has to show it.
    Ask(player, "UpdateUserTitleDisplayName", {{"DisplayName", "Ann"}});
    Json second = Ask({}, "LoginWithCustomID", login);
    EXPECT_EQ(second["NewlyCreated"], false);
    EXPECT_NE(second["SessionTicket"], player.ticket);
    EXPECT_EQ(second["InfoResultPayload"],
              Json({{"PlayerProfile", {{"PlayerId", player.id}, {"DisplayName", "Ann"}}},
                    {"AccountInfo", {{"PlayFabId", player.id}}}}));

    login["TitleId"] = "OTHER";
    EXPECT_EQ(ErrorOf({}, "LoginWithCustomID", login), "InvalidParams");
}

TEST_F(ClientApiTest, EveryCallButTheLoginsNeedsARealTicket) {
    // With an account present, a ticket text that was pasted into a query as a condition would
    // match a row instead of being refused.
    Login("device");
    for (const char* call :
         {"LinkCustomID", "LinkAndroidDeviceID", "LinkIOSDeviceID", "LinkFacebookAccount",
          "UnlinkFacebookAccount", "GetPlayerProfile", "UpdateUserTitleDisplayName", "GetTitleData",
          "GetUserData", "UpdateUserData", "ExecuteCloudScript", "UpdatePlayerStatistics",
          "GetLeaderboard", "GetFriendLeaderboard", "GetLeaderboardAroundPlayer",
          "GetContentDownloadUrl"}) {
        // The body "{}" lacks the parameters that many of these calls need, so the ticket has to
        // be checked before the request is. No ticket gives 1074, an unknown one 1100 with status
        // 401.
        EXPECT_EQ(Post(call, "", "{}")["errorCode"], 1074) << call;
        Json madeUp = Post(call, "' OR 1=1 --", "{}");
        EXPECT_EQ(madeUp["errorCode"], 1100) << call;
        EXPECT_EQ(madeUp["code"], 401) << call;
    }
}

TEST_F(ClientApiTest, SecretsAreNeverStored) {
    // The identifiers share the prefix "secret-", so a single search of the stored bytes covers
    // them all.
    const Player player = Login("secret-custom");
    Ask(player, "LinkCustomID", {{"CustomId", "secret-linked"}});
    Ask(player, "LinkAndroidDeviceID", {{"AndroidDeviceId", "secret-android"}});
    Ask(player, "LinkIOSDeviceID", {{"DeviceId", "secret-ios"}});
    Script(player, "ReportInterstitialAd", {{"advertisementId", "secret-custom"}});
    Script(player, "ReportRewardedAd",
           {{"placement", "chest-offer"}, {"advertisementId", "secret-custom"}});
    EXPECT_EQ(Script(player, "ReportInstallReferrer", {{"referrer", "utm=x"}})["code"], 200);

    const std::string stored = StoredBytes();
    // Finding the placement proves that the search sees what the ad reports stored; without this,
    // the two absences below could pass on unread data.
    EXPECT_THAT(stored, HasSubstr("chest-offer"));
    EXPECT_THAT(stored, Not(HasSubstr("secret-")));
    EXPECT_THAT(stored, Not(HasSubstr(player.ticket)));
    // The identifier must still be recognised although its text is not on disk, so whatever is
    // stored has to be derivable from it again at login.
    EXPECT_EQ(Login("secret-linked").id, player.id);
    EXPECT_EQ(ErrorOf(Login("other"), "LinkCustomID", {{"CustomId", "secret-linked"}}),
              "LinkedAccountAlreadyClaimed");
}

TEST_F(ClientApiTest, FacebookLinksLogsInAndUnlinks) {
    const Player ann = Login("ann");
    // A development token reads dev:id:name. The name runs to the end and may contain colons, so
    // this one gives the id 42 and the name "Ann: the First".
    const Json token = {{"TitleId", "DEV00"},
                        {"AccessToken", "dev:42:Ann: the First"},
                        {"InfoRequestParameters", {{"GetUserAccountInfo", true}}}};
    // In turn: nothing at all, no id, no name, an empty id and a wrong prefix.
    for (const char* bad : {"", "dev:", "dev:42", "dev::Ann", "real:42:Ann"})
        EXPECT_EQ(ErrorOf(ann, "LinkFacebookAccount", {{"AccessToken", bad}}),
                  "InvalidFacebookToken")
            << bad;

    Ask(ann, "LinkFacebookAccount", token);
    // The error depends on who holds the link: the same player gets AccountAlreadyLinked, another
    // player LinkedAccountAlreadyClaimed.
    EXPECT_EQ(ErrorOf(ann, "LinkFacebookAccount", token), "AccountAlreadyLinked");
    EXPECT_EQ(ErrorOf(Login("bob"), "LinkFacebookAccount", token), "LinkedAccountAlreadyClaimed");
    // The token request has no CreateAccount, so this login succeeds through the link alone and
    // fails again once the link is removed.
    Json login = Ask({}, "LoginWithFacebook", token);
    EXPECT_EQ(login["PlayFabId"], ann.id);
    EXPECT_EQ(login["InfoResultPayload"]["AccountInfo"]["FacebookInfo"],
              Json({{"FacebookId", "42"}, {"FullName", "Ann: the First"}}));

    Ask(ann, "UnlinkFacebookAccount");
    EXPECT_EQ(ErrorOf(ann, "UnlinkFacebookAccount", Json::object()), "AccountNotLinked");
    EXPECT_EQ(ErrorOf({}, "LoginWithFacebook", token), "AccountNotFound");
}

TEST_F(ClientApiTest, DisplayNamesAreUniqueAndCountedInCharacters) {
    const Player ann = Login("ann");
    const Player bob = Login("bob");
    Ask(ann, "UpdateUserTitleDisplayName", {{"DisplayName", "Ann"}});
    // "ann" collides with "Ann" because case is ignored. "Яя" is 4 bytes but 2 characters and is
    // too short, while the last name is 34 bytes but 18 characters and fits the limit of 25.
    // Counting bytes would turn both results round. Bob is renamed by each accepted case, so the
    // last one remains.
    const std::pair<std::string, std::string> cases[] = {{"ann", "NameNotAvailable"},
                                                         {"Яя", "InvalidParams"},
                                                         {"    ", "InvalidParams"},
                                                         {"a\nb", "InvalidParams"},
                                                         {std::string(26, 'b'), "InvalidParams"},
                                                         {std::string(25, 'b'), ""},
                                                         {"Длинное имя игрока", ""}};
    for (const auto& [name, error] : cases)
        EXPECT_EQ(ErrorOf(bob, "UpdateUserTitleDisplayName", {{"DisplayName", name}}), error)
            << name;
    EXPECT_EQ(Ask(ann, "GetPlayerProfile", {{"PlayFabId", bob.id}})["PlayerProfile"]["DisplayName"],
              "Длинное имя игрока");
}

TEST_F(ClientApiTest, UserDataBelongsToItsPlayer) {
    const Player ann = Login("ann");
    // The explicit length of 26 keeps the zero byte and the two dashes after it; built from the
    // bare literal, the string would end at the zero.
    const std::string value("'); DROP TABLE players;\0--", 26);
    Ask(ann, "UpdateUserData", {{"Data", {{"save_data", "old"}, {"other", "x"}}}});
    // The version counts updates, not keys: the first call wrote two keys and made it 1, this one
    // makes it 2.
    EXPECT_EQ(Ask(ann, "UpdateUserData",
                  {{"Data", {{"save_data", value}}}, {"Permission", "Public"}})["DataVersion"],
              2);
    const Json request = {{"Keys", {"save_data"}}, {"PlayFabId", ann.id}};
    EXPECT_EQ(Ask(ann, "GetUserData", request)["Data"],
              Json({{"save_data", {{"Value", value}, {"Permission", "Public"}}}}));
    // Even a value marked Public comes back only to its owner; another player gets an empty
    // object, not an error.
    EXPECT_EQ(Ask(Login("bob"), "GetUserData", request)["Data"], Json::object());
}

TEST_F(ClientApiTest, TitleDataIsTheTopmostAssetWithoutItsClass) {
    // A key without an asset is left out of the answer, hence one entry for two keys.
    Json data = Ask(Login("ann"), "GetTitleData", {{"Keys", {"ProgressTrackerConfig", "None"}}});
    ASSERT_EQ(data["Data"].size(), 1u);
    // The value is JSON inside a string. Json::parse rejects comments by default, so the server
    // must have removed the one in the fixture's asset.
    Json record = Json::parse(data["Data"]["ProgressTrackerConfig"].get<std::string>());
    EXPECT_EQ(record["achievements"][0]["id"], "far");
    EXPECT_FALSE(record.contains("class"));
}

TEST_F(ClientApiTest, BadInputIsRefusedAndChangesNothing) {
    const Player ann = Login("ann");
    // Left open on purpose: alone it is cut-off JSON, and the cases below close it after a second,
    // faulty entry. Its first entry is valid, so a server that applied entries one by one would
    // leave a score behind for the last check to find.
    const std::string good = R"({"Statistics":[{"StatisticName":"best","Value":1})";
    const std::string bodies[] = {"",
                                  "[]",
                                  good,
                                  good + R"(,{"StatisticName":"best","Value":2147483648}]})",
                                  good + R"(,{"StatisticName":"best","Value":"1"}]})",
                                  good + R"(,{"Value":1}]})",
                                  good + "]}" + std::string(2 << 20, ' '),
                                  std::string(50'000, '[') + std::string(50'000, ']')};
    // The refused bodies include 2147483648, one past the largest 32-bit integer, a valid request
    // followed by 2 MiB of spaces, and 50,000 nested arrays.
    for (const std::string& body : bodies)
        EXPECT_EQ(Post("UpdatePlayerStatistics", ann.ticket, body)["error"], "InvalidParams")
            << body.substr(0, 100);
    EXPECT_EQ(ErrorOf(ann, "DeleteEverything", Json::object()), "InvalidParams");
    EXPECT_EQ(Board(ann, "GetLeaderboard", 10), Json::array());
}

TEST_F(ClientApiTest, LeaderboardsRankByValueThenByWhoCameFirst) {
    std::vector<Player> players;
    // Integer division makes neighbours tie: players 0 and 1 get 1000, players 2 and 3 get 999.
    // Ties must then follow the order of posting.
    for (int i = 0; i < 150; ++i)
        PostScore(players.emplace_back(Login(std::to_string(i))), 1000 - i / 2);
    // Posting an unchanged value must not count as arriving later, or player 0 would fall behind
    // player 1.
    PostScore(players[0], 1000);

    Json top = Board(players[120], "GetLeaderboard", 100);
    ASSERT_EQ(top.size(), 100u);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(top[i]["PlayFabId"], players[i].id);
        EXPECT_EQ(top[i]["Position"], i);
        EXPECT_EQ(top[i]["StatValue"], 1000 - i / 2);
    }
    Json own = Board(players[120], "GetLeaderboardAroundPlayer", 1);
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0]["Position"], 120);
    // With three rows the player stands in the middle, between the neighbours at positions 119 and
    // 121.
    EXPECT_EQ(Board(players[120], "GetLeaderboardAroundPlayer", 3)[1], own[0]);
    // A player without a score is placed after the 150 ranked ones; positions start at 0, so that
    // is 150.
    EXPECT_EQ(Board(Login("new"), "GetLeaderboardAroundPlayer", 1)[0]["Position"], 150);

    Ask(players[7], "LinkFacebookAccount", {{"AccessToken", "dev:7:Seven"}});
    EXPECT_EQ(Board(players[120], "GetFriendLeaderboard", 100).size(), 1u);
    Ask(players[120], "LinkFacebookAccount", {{"AccessToken", "dev:120:Me"}});
    // Two linked accounts appear on each other's list without further steps. Positions are counted
    // within that list: player 7 has 997 and player 120 has 940, so the latter is at 1, not 120.
    Json friends = Board(players[120], "GetFriendLeaderboard", 100);
    ASSERT_EQ(friends.size(), 2u);
    EXPECT_EQ(friends[1]["PlayFabId"], players[120].id);
    EXPECT_EQ(friends[1]["Position"], 1);
}

} // namespace
} // namespace Vaultrix::Server
