#pragma once

#include "server/Database.h"

#include <optional>
#include <string>
#include <string_view>

namespace Vaultrix::Server {

/// The numbers are stored.
enum class IdentifierKind { Custom = 0, AndroidDevice = 1, IosDevice = 2 };

struct FacebookUser {
    /// Reads a development token, "dev:<id>:<full name>"; any other is InvalidFacebookToken.
    static FacebookUser FromToken(std::string_view token);

    std::string id;
    std::string fullName;
};

struct Account {
    std::string id;
    /// Empty until the player chooses one.
    std::string displayName;
    std::optional<FacebookUser> facebook;
};

/// Players, the identities that log them in, and their sessions. Refusals throw `ApiError`.
class Accounts {
public:
    explicit Accounts(Database& database) : database(database) {}

    /// Returns the new player's id.
    std::string Create();
    Account Get(const std::string& player);
    /// 3 to 25 characters that no other player uses.
    void Rename(const std::string& player, const std::string& displayName);

    std::optional<std::string> OwnerOf(IdentifierKind kind, std::string_view identifier);
    std::optional<std::string> OwnerOf(const FacebookUser& user);
    /// A player may have several identifiers of a kind; an identifier has one player.
    void Link(const std::string& player, IdentifierKind kind, std::string_view identifier);
    void Link(const std::string& player, const FacebookUser& user);
    void UnlinkFacebook(const std::string& player);

    /// Returns the session's ticket, which cannot be recovered later.
    std::string OpenSession(const std::string& player);
    /// The player that the ticket was given to.
    std::string Authenticate(std::string_view ticket);

private:
    Database& database;
};

} // namespace Vaultrix::Server
