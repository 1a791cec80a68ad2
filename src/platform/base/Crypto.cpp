/*
 * Wraps OpenSSL for digests, key derivation, AES in CBC mode, Base64 and random bytes, and adds
 * hex. Small helpers adapt strings to the library's unsigned pointers and int lengths, and Check
 * turns a failed status into an exception. Both AES functions run through RunAesCbc, which checks
 * the sizes of key and vector; the enciphering one first adds any zero padding itself.
 */
#include "platform/base/Crypto.h"

#include "platform/base/Errors.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/md5.h>
#include <openssl/rand.h>

#include <memory>

namespace Platform::Crypto {
namespace {

enum class Direction { Decrypt, Encrypt };

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

int Length(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

// OpenSSL reports success as 1 and failure as 0 or a negative number, so testing for nonzero would
// let some failures through.
void Check(int result, std::string_view job) {
    if (result != 1)
        throw Error(fmt::format("The crypto library cannot provide {}", job));
}

const EVP_CIPHER* AesCbcFor(std::string_view key) {
    switch (key.size()) {
        case 16:
            return EVP_aes_128_cbc();
        case 24:
            return EVP_aes_192_cbc();
        case 32:
            return EVP_aes_256_cbc();
        default:
            throw ArgumentError("An AES key has 16, 24 or 32 bytes");
    }
}

std::string RunAesCbc(Direction direction, std::string_view bytes, std::string_view key,
                      std::string_view iv, Padding padding) {
    // The library takes the key and vector as bare pointers without lengths, so a short one would
    // be read past its end. AesCbcFor does the same check for the key.
    if (iv.size() != AesBlockSize)
        throw ArgumentError("An AES initialisation vector has 16 bytes");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
        EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    Check(EVP_CipherInit_ex(context.get(), AesCbcFor(key), nullptr, In(key), In(iv),
                            direction == Direction::Encrypt),
          "AES");
    // With padding off, the library accepts whole blocks only, which is why EncryptAesCbc fills up
    // the data beforehand.
    EVP_CIPHER_CTX_set_padding(context.get(), padding == Padding::Pkcs7);

    // Output can outgrow the input by a block: 16 bytes under Pkcs7 become 32, within the 48
    // reserved here. The string is cut to its true size at the end.
    std::string result(bytes.size() + 2 * AesBlockSize, '\0');
    int body = 0, tail = 0;
    Check(EVP_CipherUpdate(context.get(), Out(result), &body, In(bytes), Length(bytes)), "AES");
    // Fails when deciphered padding is malformed, or when the input is not a whole number of
    // blocks.
    if (EVP_CipherFinal_ex(context.get(), Out(result) + body, &tail) != 1)
        throw FormatError("The enciphered data has a broken block or padding");
    result.resize(body + tail);
    return result;
}

} // namespace

std::string Md5(std::string_view bytes) {
    std::string digest(MD5_DIGEST_LENGTH, '\0');
    Check(EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, EVP_md5(), nullptr), "MD5");
    return digest;
}

std::string Pbkdf2HmacSha1(std::string_view password, std::string_view salt, int iterations,
                           std::size_t length) {
    std::string key(length, '\0');
    Check(PKCS5_PBKDF2_HMAC_SHA1(password.data(), Length(password), In(salt), Length(salt),
                                 iterations, Length(key), Out(key)),
          "PBKDF2");
    return key;
}

std::string EncryptAesCbc(std::string_view bytes, std::string_view key, std::string_view iv,
                          Padding padding) {
    std::string plain(bytes);
    // Rounds up to whole blocks: 20 bytes become 32, while 16 stay 16 and none stay none.
    if (padding == Padding::Zeros)
        plain.resize((plain.size() + AesBlockSize - 1) / AesBlockSize * AesBlockSize);
    return RunAesCbc(Direction::Encrypt, plain, key, iv, padding);
}

std::string DecryptAesCbc(std::string_view bytes, std::string_view key, std::string_view iv,
                          Padding padding) {
    return RunAesCbc(Direction::Decrypt, bytes, key, iv, padding);
}

std::string ToBase64(std::string_view bytes) {
    // Every 3 bytes, or part of 3, give 4 characters, and the library also writes a closing NUL.
    // For 5 bytes that is 9, and the resize drops the NUL to leave 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), Length(bytes)));
    return text;
}

std::string FromBase64(std::string_view text) {
    constexpr std::string_view Alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // The library takes "=" anywhere, and decodes it as zeros.
    const std::string_view padding = std::string_view(digits).substr(
        std::min(digits.find_first_not_of(Alphabet), digits.size()));
    // What follows the last digit may be nothing, "=" or "==". A stray character anywhere makes
    // the rest count as padding, and so fails here too.
    if (digits.size() % 4 != 0 || !std::string_view("==").starts_with(padding))
        throw FormatError("The text is not valid Base64");

    std::string bytes(digits.size() / 4 * 3, '\0');
    EVP_DecodeBlock(Out(bytes), In(digits), Length(digits));
    // Each "=" was decoded as a surplus zero byte: "QUI=" gives 3 bytes, of which the 2 of "AB"
    // remain.
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    // In makes the bytes unsigned, so 0xff prints as "ff" and not as a negative number.
    return fmt::format("{:02x}", fmt::join(In(bytes), In(bytes) + bytes.size(), ""));
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    // A failure throws, so the zero-filled string is not returned as if it were random.
    Check(RAND_bytes(Out(bytes), Length(bytes)), "random bytes");
    return bytes;
}

} // namespace Platform::Crypto
