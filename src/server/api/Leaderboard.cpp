/*
 * Stores one statistic's values and reads them back as ranked lists. The queries do the sorting,
 * and Rank turns the order of the rows into positions.
 */
#include "server/api/Leaderboard.h"

namespace Vaultrix::Server {
namespace {

// Rows must arrive sorted. The position is the size before the push, so the first row gets 0, and
// equal values still get different positions.
std::vector<Standing> Rank(Rows rows) {
    std::vector<Standing> standings;
    while (rows.Next())
        standings.push_back({.player = rows.Text(0),
                             .displayName = rows.Text(1),
                             .value = static_cast<int>(rows.Int(2)),
                             .position = static_cast<int>(standings.size())});
    return standings;
}

} // namespace

void Leaderboard::Post(const std::string& player, int value) {
    // A changed value gets a new row, so the rowid tells who reached a value first.
    database.Run("DELETE FROM statistics WHERE name = ? AND player = ? AND value != ?", statistic,
                 player, value);
    // If the value is unchanged, its row survived the DELETE and is ignored here, keeping its
    // rowid and its place among equals.
    database.Run("INSERT OR IGNORE INTO statistics VALUES (?, ?, ?)", statistic, player, value);
}

std::vector<Standing> Leaderboard::Everyone() {
    return Rank(database.Query(R"(
        SELECT id, display_name, value FROM statistics JOIN players ON id = player
        WHERE name = ? ORDER BY value DESC, statistics.rowid)",
                               statistic));
}

std::vector<Standing> Leaderboard::FriendsOf(const std::string& player, bool facebookFriends) {
    // Positions count within this list, not the whole board. The caller's own row passes the
    // filter even without a Facebook link.
    return Rank(database.Query(R"(
        SELECT other.id, other.display_name, value
        FROM statistics JOIN players other ON other.id = player JOIN players self ON self.id = ?
        WHERE name = ? AND (other.id = self.id OR
                            (? AND self.facebook_id NOTNULL AND other.facebook_id NOTNULL))
        ORDER BY value DESC, statistics.rowid)",
                               player, statistic, facebookFriends));
}

} // namespace Vaultrix::Server
