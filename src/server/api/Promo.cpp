/*
 * Answers the promo requests from the settings and records registrations. Register checks token,
 * membership and game in that order, and writes only after all three pass.
 */
#include "server/api/Promo.h"

#include "server/Digests.h"

#include <fmt/format.h>

#include <algorithm>

namespace Vaultrix::Server::Promo {
namespace {

bool IsMember(const PromoSettings& settings, const std::string& login) {
    return std::ranges::find(settings.groupMembers, login) != settings.groupMembers.end();
}

} // namespace

Reply Parameters(const PromoSettings& settings) {
    return {.body =
                fmt::format(R"({{"needAds":{},"delay":{}}})", settings.needAds, settings.delay)};
}

// An unknown login is not an error; it gets `false`.
Reply CheckGroup(const PromoSettings& settings, const std::string& login) {
    return {.body = fmt::format(R"({{"userInGroup":{}}})", IsMember(settings, login))};
}

Reply Register(const Call& call, const std::string& login, const std::string& token,
               const std::string& game) {
    const PromoSettings& settings = call.settings.promo;
    // The expected token is the hex MD5 of the login directly followed by the key, so it differs
    // from login to login.
    if (!SecretsMatch(token, Md5Hex(login + settings.key)))
        return Reply::Text(403, "wrong token");
    if (!IsMember(settings, login))
        return Reply::Text(403, "not in group");
    // Compared as text, so "01" is refused.
    if (game != "1" && game != "2")
        return Reply::Text(400, "unknown game");
    call.database.Run("INSERT INTO promo_registrations VALUES (?, ?, ?)", login, game, call.now);
    return Reply::Text(200, "ok");
}

} // namespace Vaultrix::Server::Promo
