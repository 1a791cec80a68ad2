/*
 * Gives each server test a folder of its own with a running LocalServer, plus helpers that talk to
 * it over HTTP. The helpers build on one another: Login() and Script() go through Ask(), and Ask()
 * and ErrorOf() through Post(), which checks the envelope. Options() ties the server to the
 * fixture's folder and clock, so the fixture has to outlive any server built from them.
 */
#include "server/ServerTest.h"
#include "server/Digests.h"

#include <httplib.h>

#include <fstream>

namespace Vaultrix::Server {
namespace {

namespace fs = std::filesystem;

// Step rewards of 1, 10 and 100 let a wallet total show which steps were paid: 11 means the first
// two.
constexpr const char* ProgressItems = R"({
    "class": "ProgressTrackerConfig", // Comments are allowed.
    "achievements": [{"id": "far", "steps": [
        {"reward": 1, "startAmount": 0, "targetAmount": 10},
        {"reward": 10, "startAmount": 10, "targetAmount": 20},
        {"reward": 100, "startAmount": 20, "targetAmount": 30}]}],
    "quests": [
        {"id": "daily", "targetAmount": 3, "reward": 7, "repeatable": true, "cooldownHours": 2},
        {"id": "once", "targetAmount": 1, "reward": 2147483647, "questsToUnlock": ["daily"]}]})";

httplib::Client Connect(const LocalServer& server) {
    httplib::Client client(server.Url());
    // Paths go out exactly as the test wrote them; encoding here would turn "%2e" into "%252e".
    client.set_url_encode(false);
    client.set_read_timeout(120);
    client.set_write_timeout(120);
    return client;
}

} // namespace

// The random suffix keeps runs side by side apart. The items must be written before Restart(), so
// that the first server already finds them.
ServerTest::ServerTest() : folder(fs::temp_directory_path() / ("vaultrix-" + RandomHex(8))) {
    Write("assets/Configs/ProgressTrackerConfig.json", ProgressItems);
    Restart();
}

ServerTest::~ServerTest() {
    // The server has to stop before its files are deleted.
    server.reset();
    fs::remove_all(folder);
}

ServerOptions ServerTest::Options() {
    return {.dataFolder = folder / "data",
            .assetFolders = {VAULTRIX_ASSETS_DIR, folder / "assets"},
            .unixTime = [this] { return now.load(); }};
}

void ServerTest::Restart() {
    server.emplace(Options());
}

void ServerTest::Write(const std::string& path, const std::string& text) {
    fs::create_directories((folder / path).parent_path());
    std::ofstream(folder / path, std::ios::binary) << text;
}

std::string ServerTest::StoredBytes() {
    std::ostringstream bytes;
    for (const auto& file : fs::directory_iterator(folder / "data"))
        bytes << std::ifstream(file.path(), std::ios::binary).rdbuf();
    return bytes.str();
}

Reply ServerTest::Get(const std::string& path) {
    const auto result = Connect(*server).Get(path);
    // Status 0 stands for no answer at all and cannot be mistaken for an HTTP status.
    return result ? Reply{result->status, result->body} : Reply{0};
}

Json ServerTest::Post(const std::string& call, const std::string& ticket, const std::string& body) {
    httplib::Headers headers;
    // An empty ticket sends no header, which the server reports differently from a wrong ticket.
    if (!ticket.empty())
        headers.emplace("X-Authorization", ticket);
    const auto result = Connect(*server).Post("/Client/" + call, headers, body, "application/json");
    if (!result)
        throw std::runtime_error(call + " got no answer");
    Json envelope = Json::parse(result->body);
    // The status inside the body must repeat the HTTP status, and this holds each call of the
    // suite to that.
    EXPECT_EQ(envelope.at("code"), result->status);
    return envelope;
}

Json ServerTest::Ask(const Player& player, const std::string& call, const Json& request) {
    const Json envelope = Post(call, player.ticket, request.dump());
    EXPECT_EQ(envelope.at("status"), "OK") << envelope;
    return envelope.at("data");
}

std::string ServerTest::ErrorOf(const Player& player, const std::string& call,
                                const Json& request) {
    // A success has no "error" field and gives "", so tables of cases can use "" for accepted
    // input.
    return Post(call, player.ticket, request.dump()).value("error", "");
}

Json ServerTest::Script(const Player& player, const std::string& name, const Json& argument) {
    // A script that fails still arrives with status OK, so a missing FunctionResult shows up here
    // as an exception from at().
    return Ask(player, "ExecuteCloudScript",
               {{"FunctionName", name}, {"FunctionParameter", argument}})
        .at("FunctionResult");
}

ServerTest::Player ServerTest::Login(const std::string& customId) {
    // CreateAccount makes this work for new and known identifiers alike: the same customId gives
    // the same player again, with a fresh ticket.
    const Json data = Ask({}, "LoginWithCustomID",
                          {{"TitleId", "DEV00"}, {"CustomId", customId}, {"CreateAccount", true}});
    return {data.at("PlayFabId"), data.at("SessionTicket")};
}

} // namespace Vaultrix::Server
