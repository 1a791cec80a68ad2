#pragma once

#include <string>
#include <string_view>

namespace Vaultrix::Server {

/// Lower-case digits, as in a promo token.
std::string Md5Hex(std::string_view text);
/// Padded, as in a progress checksum.
std::string Md5Base64(std::string_view text);
/// The only form in which a ticket or a login identifier reaches the database.
std::string HashSecret(std::string_view secret);
/// Takes the same time wherever the two differ.
bool SecretsMatch(std::string_view a, std::string_view b);
/// Unguessable; two upper-case digits for each byte.
std::string RandomHex(int bytes);

} // namespace Vaultrix::Server
