#pragma once

#include "server/Database.h"
#include "server/Settings.h"

#include <cstdint>
#include <string>

namespace Vaultrix::Server {

/// What a handler works with. It runs inside a transaction, so no other call can come between its
/// reads and its writes.
struct Call {
    const Settings& settings;
    Database& database;
    /// Unix seconds.
    std::int64_t now = 0;
    /// The address under which the client reached this server.
    std::string baseUrl;
    /// The account that the session ticket belongs to; empty where no ticket is needed.
    std::string player;
};

} // namespace Vaultrix::Server
