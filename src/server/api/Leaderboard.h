#pragma once

#include "server/Database.h"

#include <string>
#include <vector>

namespace Vaultrix::Server {

struct Standing {
    std::string player;
    std::string displayName;
    int value = 0;
    /// From 0.
    int position = 0;
};

/// The players ranked by one statistic: highest first, and of equals the one who got there first.
class Leaderboard {
public:
    Leaderboard(Database& database, std::string statistic)
        : database(database), statistic(std::move(statistic)) {}

    /// The latest value counts, higher or not.
    void Post(const std::string& player, int value);

    std::vector<Standing> Everyone();
    /// The player and, with `facebookFriends`, their friends. There is no social graph here, so
    /// all players who are linked to Facebook are friends of one another.
    std::vector<Standing> FriendsOf(const std::string& player, bool facebookFriends);

private:
    Database& database;
    std::string statistic;
};

} // namespace Vaultrix::Server
