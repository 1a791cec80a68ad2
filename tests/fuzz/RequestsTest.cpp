/*
 * Plays fuzzed sessions against a Site called directly, without a network. For each input the
 * tables are emptied and a player logs in anew, in that order, since emptying also removes the
 * account and ticket of the input before. Each line then becomes a request with that ticket, and
 * its reply is checked.
 */
#include "fuzz/FuzzTest.h"
#include "platform/base/Text.h"
#include "server/Site.h"

namespace Testing {
namespace {

using Vaultrix::Server::Database, Vaultrix::Server::HttpRequest, Vaultrix::Server::Reply,
    Vaultrix::Server::Site;

/// From "/path body", which is a POST, or from "/path?name=value&...", which is a GET.
HttpRequest ReadRequest(const std::string& line, const std::string& ticket) {
    // A line with neither mark is all path: end is then its size, where reading a const string
    // yields a null character, so neither branch is taken.
    const std::size_t end = std::min(line.find_first_of(" ?"), line.size());
    HttpRequest request{.method = "GET", .path = line.substr(0, end), .ticket = ticket};
    if (line[end] == ' ') {
        request.method = "POST";
        request.body = line.substr(end + 1);
    } else if (line[end] == '?') {
        for (const std::string& pair : Text::Split(line.substr(end + 1), '&')) {
            // A pair with several signs keeps its outer parts: "a=b=c" gives a and c.
            const std::vector<std::string> sides = Text::Split(pair, '=');
            request.query.emplace(sides.front(), sides.back());
        }
    }
    return request;
}

/// Returns the ticket.
std::string LogIn(Site& site) {
    // The first space ends the path, so this is a POST with the JSON as its body. No ticket exists
    // yet.
    const Reply reply = site.Answer(ReadRequest(
        R"(/Client/LoginWithCustomID {"TitleId":"DEV00","CustomId":"me","CreateAccount":true})",
        ""));
    return Json::Parse(reply.body)["data"]["SessionTicket"].AsString();
}

/// So that each input stands alone. Much quicker than a new file.
void EmptyTables(Database& database) {
    // One transaction covers the deletions, so they are committed together.
    Vaultrix::Server::Transaction transaction(database);
    for (auto tables = database.Query("SELECT name FROM sqlite_master WHERE type = 'table'");
         tables.Next();)
        database.Run(("DELETE FROM " + tables.Text(0)).c_str());
    transaction.Commit();
}

} // namespace

// An input is one player's session, a request to a line.
TEST_F(FuzzTest, Requests) {
    // A fixed time keeps the replies to an input independent of the clock.
    Site site({.dataFolder = DataFolder(), .assetFolders = {SourcePath("assets")}, .unixTime = [] {
                   return static_cast<std::int64_t>(StartTime);
               }});
    Database database(DataFolder() / "server.db");

    Fuzz([&](const std::string& session) {
        EmptyTables(database);
        const std::string ticket = LogIn(site);
        for (const std::string& line : Text::Split(session, '\n')) {
            const Reply reply = site.Answer(ReadRequest(line, ticket));
            // However odd the request, it must be refused as the client's error, not end as the
            // server's.
            EXPECT_LT(reply.status, 500) << reply.body;
            EXPECT_THAT(reply.body, Not(HasSubstr("developmentkey"))) << "The settings leaked";
            if (reply.contentType == "application/json") {
                EXPECT_TRUE(Json::Parse(reply.body).IsObject());
            }
        }
    });
}

} // namespace Testing
