#pragma once

#include "server/wire/Call.h"
#include "server/wire/Reply.h"

#include <string>

namespace Vaultrix::Server::Promo {

/// How many advertisements earn the reward, and how many hours pass before the next round.
Reply Parameters(const PromoSettings& settings);

Reply CheckGroup(const PromoSettings& settings, const std::string& login);

/// Notes a group member's nickname when `token` is the MD5 of it followed by the shared key.
Reply Register(const Call& call, const std::string& login, const std::string& token,
               const std::string& game);

} // namespace Vaultrix::Server::Promo
