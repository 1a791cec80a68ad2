/*
 * Keeps player accounts, the identities that lead to them and their sessions. A player can be
 * found by an identifier or a Facebook user, and `OpenSession` gives out a ticket that
 * `Authenticate` later turns back into the player's id. Several methods check first and write
 * afterwards, so they count on the caller's `Transaction` to keep the data still in between.
 * Refusals are thrown as `ApiError`.
 */
#include "server/api/Accounts.h"

#include "server/Digests.h"
#include "server/wire/ApiError.h"

#include <algorithm>

namespace Vaultrix::Server {
namespace {

constexpr int PlayerIdBytes = 8;
constexpr int TicketBytes = 32;
/// Every start of the game logs in, so old tickets have to go; only this many are kept.
constexpr int SessionsPerPlayer = 64;
// `Rename` spells both limits out in its message, so change them together.
constexpr int MinNameLength = 3;
constexpr int MaxNameLength = 25;

// Meant for queries that match at most one row. A NULL would come back as an empty string, not as
// nullopt.
std::optional<std::string> FirstText(Rows rows) {
    return rows.Next() ? std::optional(rows.Text(0)) : std::nullopt;
}

bool IsValidDisplayName(const std::string& name) {
    // Leaves out UTF-8 continuation bytes, so the length is in characters: "Zoë" takes 4 bytes but
    // counts as 3.
    const auto startsCharacter = [](unsigned char c) { return (c & 0xC0) != 0x80; };
    const auto isControl = [](unsigned char c) { return c < ' ' || c == 0x7F; };
    const auto length = std::ranges::count_if(name, startsCharacter);
    return MinNameLength <= length && length <= MaxNameLength &&
           std::ranges::none_of(name, isControl) &&
           name.find_first_not_of(' ') != std::string::npos;
}

} // namespace

FacebookUser FacebookUser::FromToken(std::string_view token) {
    constexpr std::string_view Prefix = "dev:";
    // In "dev:42:Ann Lee" this colon is at 6, which gives the id "42" and the name "Ann Lee". An
    // empty id is refused, as `Get` takes one for no link; the name may be empty or hold more
    // colons.
    const std::size_t colon = token.find(':', Prefix.size());
    if (!token.starts_with(Prefix) || colon == token.npos || colon == Prefix.size())
        throw ApiError(Errors::InvalidFacebookToken, "Invalid Facebook token");
    return {.id = std::string(token.substr(Prefix.size(), colon - Prefix.size())),
            .fullName = std::string(token.substr(colon + 1))};
}

std::string Accounts::Create() {
    std::string player = RandomHex(PlayerIdBytes);
    database.Run("INSERT INTO players (id) VALUES (?)", player);
    return player;
}

Account Accounts::Get(const std::string& player) {
    Rows row = database.Query(
        "SELECT display_name, facebook_id, facebook_name FROM players WHERE id = ?", player);
    if (!row.Next())
        throw ApiError(Errors::AccountNotFound, "User not found");
    Account account{.id = player, .displayName = row.Text(0)};
    if (!row.Text(1).empty())
        account.facebook = {.id = row.Text(1), .fullName = row.Text(2)};
    return account;
}

void Accounts::Rename(const std::string& player, const std::string& displayName) {
    if (!IsValidDisplayName(displayName))
        throw ApiError(Errors::InvalidParams, "A display name has 3 to 25 printable characters");
    // When another player has the name, in whatever ASCII case, `OR IGNORE` skips the row, and no
    // changed row means that it is taken. An unknown player would look the same, so `player` must
    // exist.
    if (!database.Run("UPDATE OR IGNORE players SET display_name = ? WHERE id = ?", displayName,
                      player))
        throw ApiError(Errors::NameNotAvailable, "Name not available");
}

std::optional<std::string> Accounts::OwnerOf(IdentifierKind kind, std::string_view identifier) {
    return FirstText(database.Query("SELECT player FROM identifiers WHERE kind = ? AND hash = ?",
                                    static_cast<int>(kind), HashSecret(identifier)));
}

std::optional<std::string> Accounts::OwnerOf(const FacebookUser& user) {
    return FirstText(database.Query("SELECT id FROM players WHERE facebook_id = ?", user.id));
}

void Accounts::Link(const std::string& player, IdentifierKind kind, std::string_view identifier) {
    // `value_or` lets a free identifier pass like one that is already the player's own; for the
    // latter, `OR IGNORE` makes the insert do nothing.
    if (OwnerOf(kind, identifier).value_or(player) != player)
        throw ApiError(Errors::LinkedAccountAlreadyClaimed,
                       "The identifier is linked to another account");
    database.Run("INSERT OR IGNORE INTO identifiers VALUES (?, ?, ?)", static_cast<int>(kind),
                 HashSecret(identifier), player);
}

void Accounts::Link(const std::string& player, const FacebookUser& user) {
    if (Get(player).facebook)
        throw ApiError(Errors::AccountAlreadyLinked, "The account is already linked to Facebook");
    // Without this check the UNIQUE column would still refuse the update, but as a plain database
    // error.
    if (OwnerOf(user))
        throw ApiError(Errors::LinkedAccountAlreadyClaimed,
                       "The Facebook account is linked to another account");
    database.Run("UPDATE players SET facebook_id = ?, facebook_name = ? WHERE id = ?", user.id,
                 user.fullName, player);
}

void Accounts::UnlinkFacebook(const std::string& player) {
    if (!Get(player).facebook)
        throw ApiError(Errors::AccountNotLinked, "The account is not linked to Facebook");
    // NULL and not empty text, because a UNIQUE column would take empty text from one player only.
    database.Run("UPDATE players SET facebook_id = NULL, facebook_name = NULL WHERE id = ?",
                 player);
}

std::string Accounts::OpenSession(const std::string& player) {
    std::string ticket = RandomHex(TicketBytes);
    database.Run("INSERT INTO sessions VALUES (?, ?)", HashSecret(ticket), player);
    // Runs after the insert, so the new session is among the 64 kept; with 65, the one with the
    // lowest rowid goes. `LIMIT -1` sets no limit and is there because SQLite takes OFFSET only
    // after a LIMIT.
    database.Run(R"(DELETE FROM sessions WHERE rowid IN (
                        SELECT rowid FROM sessions WHERE player = ?
                        ORDER BY rowid DESC LIMIT -1 OFFSET ?))",
                 player, SessionsPerPlayer);
    return ticket;
}

std::string Accounts::Authenticate(std::string_view ticket) {
    if (ticket.empty())
        throw ApiError(Errors::NotAuthenticated, "This call needs a session ticket");
    const auto player = FirstText(
        database.Query("SELECT player FROM sessions WHERE ticket_hash = ?", HashSecret(ticket)));
    // Tickets that `OpenSession` has dropped for newer ones end here too.
    if (!player)
        throw ApiError(Errors::InvalidSessionTicket, "Invalid session ticket");
    return *player;
}

} // namespace Vaultrix::Server
