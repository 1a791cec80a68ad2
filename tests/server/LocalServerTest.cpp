/*
 * Tests what the local server does besides the client API: content downloads, the promotion's
 * pages, start-up errors and restarts. Requests go to a real port through ServerTest's helpers,
 * and files are placed with Write() in the data or asset folder while the server runs. The
 * start-up tests build servers directly from Options() with the port already in use.
 */
#include "server/ServerTest.h"

#include <arpa/inet.h>
#include <unistd.h>

namespace Vaultrix::Server {
namespace {

using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

class LocalServerTest : public ServerTest {
protected:
    int Port() { return std::stoi(server->Url().substr(server->Url().rfind(':') + 1)); }
};

TEST_F(LocalServerTest, ContentComesFromTheDataFolderThenTheAssets) {
    // The space, #, + and ü must be escaped in the URL, or the request would name a different
    // file. The slash separates folders.
    const std::string key = "7/level #1+ü";
    const std::string url = Ask(Login("ann"), "GetContentDownloadUrl", {{"Key", key}})["URL"];
    ASSERT_THAT(url, StartsWith(server->Url() + "/content/"));
    const std::string path = url.substr(server->Url().size());

    // A URL is issued even when no file exists yet. The files written next are found without a
    // restart, and the data folder wins over the assets.
    EXPECT_EQ(Get(path).status, 404);
    Write("assets/Server/Content/" + key, "packaged");
    EXPECT_EQ(Get(path).body, "packaged");
    // The length of 6 keeps the zero byte. Together with the line break it shows that content is
    // sent byte for byte.
    const std::string binary("PK\0\xFF\r\n", 6);
    Write("data/content/" + key, binary);
    EXPECT_EQ(Get(path).body, binary);
    EXPECT_THAT(Get("/content/localization.csv").body, StartsWith("Key\tEnglish\tRussian\n"));
}

TEST_F(LocalServerTest, AKeyCannotLeaveTheContentFolder) {
    Write("data/content/7/bundle", "bundle");
    std::filesystem::create_symlink(folder / "data/server.db", folder / "data/content/link");
    const std::string absolute = folder / "data/server.db";
    // These keys climb out with dots, plain or escaped, follow a link to the database, name a
    // folder or give an absolute path. "7/bundle%00.zip" would find the existing file 7/bundle if
    // the name were cut at the zero byte.
    for (const std::string key :
         {"../server.db", "7/../../server.db", "%2e%2e%2fserver.db", "..%5cserver.db",
          "../Settings.json", "7/bundle%00.zip", "link", "7", "", absolute.c_str()})
        EXPECT_EQ(Get("/content/" + key).status, 404) << key;
    EXPECT_EQ(ErrorOf(Login("ann"), "GetContentDownloadUrl", {{"Key", "../server.db"}}),
              "InvalidParams");
}

TEST_F(LocalServerTest, ThePromotionRegistersOnlyMembersWithTheRightToken) {
    // Decoded, the login is "a&game=9 #ü". The query must be split before it is decoded, or the
    // login would end at "a" and bring in a game of its own.
    const std::string member = "?login=a%26game%3D9%20%23%C3%BC";
    EXPECT_EQ(Get("/rbx2/get_tundle_params.php").body, R"({"needAds":3,"delay":8})");
    EXPECT_EQ(Get("/rbx2/isingroup.php" + member).body, R"({"userInGroup":true})");
    EXPECT_EQ(Get("/rbx2/isingroup.php?login=a").body, R"({"userInGroup":false})");

    const std::string memberToken = "&token=46a6ff0ba5658693e59f35ba0ac213d9";
    const std::string strangerToken = "&token=8d6921c5e38c9caefe8a1b9b8359aac1";
    // The last case carries the token that fits its login, so it passes that check and fails on
    // membership alone.
    const std::pair<std::string, std::string> cases[] = {
        {member + memberToken + "&game=1", "ok"},
        {member + memberToken + "&game=2", "ok"},
        {member + memberToken + "&game=9", "unknown game"},
        {member + strangerToken + "&game=1", "wrong token"},
        {member + "&game=1", "wrong token"},
        {"?login=a" + strangerToken + "&game=1", "not in group"}};
    for (const auto& [query, answer] : cases) {
        const Reply reply = Get("/rbx2/addlogin.php" + query);
        EXPECT_EQ(reply.body, answer) << query;
        EXPECT_EQ(reply.status == 200, answer == "ok") << query;
    }
}

TEST_F(LocalServerTest, ThePackagedItemsPayTheirRewards) {
    // Only the packaged assets remain after this. The test asks for more than 0 credits, not an
    // exact sum, so their rewards may change freely.
    std::filesystem::remove_all(folder / "assets");
    Restart();
    const Json record = {{"id", "distance_achievement"}, {"steps", {{{"progress", 200}}}}};
    EXPECT_GT(
        Script(Login("ann"), "ClaimAchievementReward", {{"data", record}})["wallet"]["rubyCredits"],
        0);
}

TEST_F(LocalServerTest, AFailedStartSaysWhy) {
    ServerOptions options = Options();
    options.port = Port();
    const auto start = [&] { LocalServer second(options); };
    EXPECT_THAT(start, ThrowsMessage<std::runtime_error>(HasSubstr("Cannot listen")));
    // The port is still taken, yet the settings are what gets reported, so they must be read
    // before the server listens.
    Write("assets/Server/Settings.json", R"({"titleId": 7})");
    EXPECT_THAT(start, ThrowsMessage<std::runtime_error>(
                           HasSubstr(R"(Server/Settings.json: "titleId" must be text)")));
}

TEST_F(LocalServerTest, ARestartDropsOpenConnectionsAndReusesThePort) {
    ServerOptions options = Options();
    options.port = Port();
    const sockaddr_in address{.sin_family = AF_INET,
                              .sin_port = htons(options.port),
                              .sin_addr = {htonl(INADDR_LOOPBACK)}};
    const int silent = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_EQ(connect(silent, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const Player ann = Login("ann");

    // emplace() destroys the old server before it builds the new one, which therefore finds the
    // port free. The silent connection must not hold up that shutdown.
    server.emplace(options);
    char byte = 0;
    // A result of 0 means that the other side closed the connection; if it were still open, this
    // call would block.
    EXPECT_EQ(read(silent, &byte, 1), 0);
    close(silent);
    EXPECT_EQ(Login("ann").id, ann.id);
}

} // namespace
} // namespace Vaultrix::Server
