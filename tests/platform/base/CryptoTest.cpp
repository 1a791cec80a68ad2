/*
 * Holds digests, key derivation, Base64 and AES-CBC to fixed reference values, then checks which
 * inputs are refused. The cipher cases run in both directions with one derived key and Iv, so
 * encryption and decryption must each agree with the stored text and not merely with each other.
 */
#include "platform/base/Crypto.h"

#include "platform/base/Errors.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using namespace Platform;
using namespace Platform::Crypto;

// The expected values were made with the openssl command: md5, kdf PBKDF2 and enc -aes-128-cbc.

const std::string Iv = "0123456789abcdef";

std::string Key() {
    return Pbkdf2HmacSha1("password", "salt", 1000, 16);
}

TEST(CryptoTest, DigestsMatchOpenSsl) {
    EXPECT_EQ(ToHex(Md5("")), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(ToHex(Md5("Привет")), "8a669e9418750c81ab90ae159a8ec410");
    EXPECT_EQ(ToHex(Key()), "6e88be8bad7eae9d9e10aa061224034f");
}

TEST(CryptoTest, CiphersMatchOpenSsl) {
    const struct {
        std::string plain;
        Padding padding;
        std::string cipher;
        // Zero padding cannot be told from data, so decryption hands it back: "short" fills 5 of
        // 16 bytes and returns with 11 zeros. Pkcs7 adds a block even to whole ones, so 16 letters
        // become 32 bytes.
        std::size_t zerosLeft;
    } cases[] = {
        {"", Padding::Pkcs7, "5M+3P5lv6y+w4rqLCwnqiQ==", 0},
        {"sixteen letters!", Padding::Pkcs7, "ZU6+BhSQslI60PpLG82OBwylzuI2pkqej3IPM25hg6M=", 0},
        {"", Padding::Zeros, "", 0},
        {"short", Padding::Zeros, "txM6W/MS7/p3shDDzJfAgA==", 11},
        {"sixteen letters!", Padding::Zeros, "ZU6+BhSQslI60PpLG82OBw==", 0}};
    for (const auto& [plain, padding, cipher, zerosLeft] : cases) {
        EXPECT_EQ(ToBase64(EncryptAesCbc(plain, Key(), Iv, padding)), cipher);
        EXPECT_EQ(DecryptAesCbc(FromBase64(cipher), Key(), Iv, padding),
                  plain + std::string(zerosLeft, '\0'));
    }
}

TEST(CryptoTest, BrokenInputIsRefused) {
    for (const char* text : {"A", "AAA", "A===", "AA=A", "AA==AAAA", "AA*A", "===="})
        EXPECT_THROW(FromBase64(text), FormatError) << text;
    EXPECT_EQ(FromBase64(" YW\r\nI= "), "ab");

    EXPECT_THROW(DecryptAesCbc("not a whole block", Key(), Iv, Padding::Zeros), FormatError);
    // The block ends in a zero byte, which is no Pkcs7 count (those run from 1 to 16), so reading
    // it as Pkcs7 has to throw.
    const std::string unpadded = EncryptAesCbc("short", Key(), Iv, Padding::Zeros);
    EXPECT_THROW(DecryptAesCbc(unpadded, Key(), Iv, Padding::Pkcs7), FormatError);
    EXPECT_THROW(EncryptAesCbc("text", "short key", Iv, Padding::Zeros), ArgumentError);
    EXPECT_THROW(EncryptAesCbc("text", Key(), "short", Padding::Zeros), ArgumentError);
}

} // namespace
} // namespace Testing
