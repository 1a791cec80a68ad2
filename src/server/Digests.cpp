/*
 * Wraps OpenSSL to make text digests and random identifiers and to compare secrets. A failure
 * throws, so an unfilled buffer is never returned as a result.
 */
#include "server/Digests.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

namespace Vaultrix::Server {
namespace {

using Bytes = std::vector<unsigned char>;

Bytes Digest(const EVP_MD* algorithm, std::string_view text) {
    Bytes digest(EVP_MD_get_size(algorithm));
    if (!EVP_Digest(text.data(), text.size(), digest.data(), nullptr, algorithm, nullptr))
        throw std::runtime_error("Cannot compute a digest");
    return digest;
}

} // namespace

std::string Md5Hex(std::string_view text) {
    return fmt::format("{:02x}", fmt::join(Digest(EVP_md5(), text), ""));
}

std::string Md5Base64(std::string_view text) {
    const Bytes digest = Digest(EVP_md5(), text);
    // Base64 turns the 16 bytes of an MD5 into 24 characters, and `EVP_EncodeBlock` adds a zero
    // byte, so 32 is enough; `length` leaves the zero out.
    Bytes encoded(2 * digest.size());
    const int length =
        EVP_EncodeBlock(encoded.data(), digest.data(), static_cast<int>(digest.size()));
    return {encoded.begin(), encoded.begin() + length};
}

// Equal secrets give equal hashes, so a stored one can be found by its hash.
std::string HashSecret(std::string_view secret) {
    return fmt::format("{:02x}", fmt::join(Digest(EVP_sha256(), secret), ""));
}

bool SecretsMatch(std::string_view a, std::string_view b) {
    // The sizes come first, because `CRYPTO_memcmp` reads `a.size()` bytes of both.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string RandomHex(int bytes) {
    Bytes random(bytes);
    if (RAND_bytes(random.data(), bytes) != 1)
        throw std::runtime_error("Cannot get random bytes");
    return fmt::format("{:02X}", fmt::join(random, ""));
}

} // namespace Vaultrix::Server
