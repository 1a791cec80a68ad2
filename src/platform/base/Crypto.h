#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Bytes travel in strings. Any thread may call these.
namespace Platform::Crypto {

inline constexpr std::size_t AesBlockSize = 16;

/// How the last block is filled up.
enum class Padding {
    /// Always adds 1 to 16 bytes, which deciphering checks and takes off.
    Pkcs7,
    /// Adds 0 to 15 zero bytes, which deciphering leaves in place.
    Zeros
};

/// The 16 bytes of the digest.
std::string Md5(std::string_view bytes);

/// A key of `length` bytes.
std::string Pbkdf2HmacSha1(std::string_view password, std::string_view salt, int iterations,
                           std::size_t length);

/// Throws ArgumentError unless `key` has 16, 24 or 32 bytes and `iv` has 16.
std::string EncryptAesCbc(std::string_view bytes, std::string_view key, std::string_view iv,
                          Padding padding);
/// Also throws FormatError for a broken block or padding.
std::string DecryptAesCbc(std::string_view bytes, std::string_view key, std::string_view iv,
                          Padding padding);

/// The standard alphabet, padded with "=", on one line.
std::string ToBase64(std::string_view bytes);
/// Skips white space. Throws FormatError for any other text.
std::string FromBase64(std::string_view text);

/// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);

/// From the system's entropy, whatever the engine's seed.
std::string RandomBytes(std::size_t count);

} // namespace Platform::Crypto
