/*
 * Turns text into ciphertext fit for a query value, and back, with a key pair derived from the
 * SecurityConfig asset. Encrypt goes from UTF-8 through UTF-16, AES and Base64 to URL encoding,
 * and Decrypt takes the same steps in reverse, so a change to one needs its mirror in the other.
 * The config is loaded and the keys are derived anew on each call. EncryptMD5 stands apart: it is
 * a one-way digest that uses no config.
 */
#include "foundation/utilities/SecurityUtil.h"

#include "platform/base/Crypto.h"
#include "platform/base/Text.h"
#include "platform/scene/Engine.h"
#include "platform/scene/assets/Resources.h"

#include <fmt/format.h>

namespace CorvexFramework::Core {
namespace {

constexpr char32_t HighSurrogate = 0xD800, LowSurrogate = 0xDC00, SurrogateMask = 0x3FF;
constexpr char32_t FirstPaired = 0x10000;

struct CipherKeys {
    std::string key, iv;
};

CipherKeys DeriveKeys() {
    constexpr int Iterations = 1000;
    constexpr std::size_t KeySize = 32;

    const auto config = GetResources().Load<SecurityConfig>(SecurityConfig::AssetPath);
    if (!config)
        throw FileNotFoundError(fmt::format("{} not found", SecurityConfig::AssetPath));
    const std::string salt(config->salt.begin(), config->salt.end());
    // One derivation yields both parts: the first 32 bytes are the key and the remaining block is
    // the initialization vector. Another iteration count, size or order would make texts already
    // enciphered unreadable.
    const std::string bytes =
        Crypto::Pbkdf2HmacSha1(config->key, salt, Iterations, KeySize + Crypto::AesBlockSize);
    return {bytes.substr(0, KeySize), bytes.substr(KeySize)};
}

std::string ToUtf16LittleEndian(std::string_view text) {
    std::string bytes;
    const auto append = [&](char32_t unit) {
        bytes += {static_cast<char>(unit), static_cast<char>(unit >> 8)};
    };
    for (const char32_t character : Text::DecodeUtf8(text)) {
        if (character < FirstPaired) {
            append(character);
        } else {
            // A character past U+FFFF takes two units. U+1F600 less 0x10000 is 0xF600, whose upper
            // bits, 0x3D, give 0xD83D.
            append(HighSurrogate | (character - FirstPaired) >> 10);
            // The offset need not be subtracted here, since its low ten bits are zero: U+1F600
            // gives 0xDE00.
            append(LowSurrogate | (character & SurrogateMask));
        }
    }
    return bytes;
}

std::string FromUtf16LittleEndian(std::string_view bytes) {
    const auto takeUnit = [&] {
        if (bytes.size() < 2)
            throw FormatError("The deciphered text ends inside a character");
        // The bytes go through an unsigned type first, or one above 0x7F could be sign-extended
        // and spoil the other half.
        const char32_t unit = std::uint8_t(bytes[0]) | std::uint8_t(bytes[1]) << 8;
        bytes.remove_prefix(2);
        return unit;
    };
    std::u32string characters;
    while (!bytes.empty()) {
        char32_t character = takeUnit();
        // A high surrogate takes the next unit with it, so a text that ends between the two throws
        // in takeUnit.
        if ((character & ~SurrogateMask) == HighSurrogate)
            character =
                FirstPaired + ((character & SurrogateMask) << 10 | (takeUnit() & SurrogateMask));
        characters += character;
    }
    return Text::EncodeUtf8(characters);
}

} // namespace

void SecurityConfig::Describe(TypeBuilder<SecurityConfig>& type) {
    type.Base<Asset>().Field("key", &SecurityConfig::key).Field("salt", &SecurityConfig::salt);
}

namespace SecurityUtil {

std::string EncryptMD5(std::string_view input, std::string_view key) {
    return Crypto::ToHex(Crypto::Md5(std::string(input).append(key)));
}

std::string Encrypt(std::string_view clearText) {
    const auto [key, iv] = DeriveKeys();
    const std::string cipher =
        Crypto::EncryptAesCbc(ToUtf16LittleEndian(clearText), key, iv, Crypto::Padding::Pkcs7);
    return Text::UrlEncode(Crypto::ToBase64(cipher));
}

std::string Decrypt(std::string_view cipherText) {
    const auto [key, iv] = DeriveKeys();
    // Form decoding can turn a plus into a space. Base64 uses the plus but no space, so the swap
    // back is unambiguous.
    const std::string base64 = Text::Replace(Text::UrlDecode(cipherText), " ", "+");
    return FromUtf16LittleEndian(
        Crypto::DecryptAesCbc(Crypto::FromBase64(base64), key, iv, Crypto::Padding::Pkcs7));
}

} // namespace SecurityUtil

} // namespace CorvexFramework::Core
