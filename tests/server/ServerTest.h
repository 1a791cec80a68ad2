#pragma once

#include "server/LocalServer.h"
#include "server/wire/Reply.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <optional>

namespace Vaultrix::Server {

using Json = nlohmann::json;

/// A real server on loopback, with a data folder of its own and a clock that the test moves. It
/// serves the packaged assets under an overlay with small progress items.
class ServerTest : public testing::Test {
protected:
    struct Player {
        std::string id;
        std::string ticket;
    };

    ServerTest();
    ~ServerTest() override;

    ServerOptions Options();
    void Restart();
    /// `path` is relative to `folder`, which holds "assets" (the overlay) and "data".
    void Write(const std::string& path, const std::string& text);
    /// Everything in the data folder's files.
    std::string StoredBytes();

    /// Sends the address as it stands. The status is 0 when no answer came.
    Reply Get(const std::string& path);
    /// Returns the envelope.
    Json Post(const std::string& call, const std::string& ticket, const std::string& body);
    /// Returns the `data` of a call that must succeed.
    Json Ask(const Player& player, const std::string& call, const Json& request = Json::object());
    /// The error's name; empty when the call succeeds.
    std::string ErrorOf(const Player& player, const std::string& call, const Json& request);
    /// Returns the result of a cloud script that must run.
    Json Script(const Player& player, const std::string& name, const Json& argument = nullptr);
    Player Login(const std::string& customId);

    std::filesystem::path folder;
    std::atomic<std::int64_t> now = 1'000'000;
    std::optional<LocalServer> server;
};

} // namespace Vaultrix::Server
