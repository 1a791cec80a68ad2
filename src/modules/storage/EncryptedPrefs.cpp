/*
 * Stores preference values as encrypted Base64 text, under key names that are used unchanged. A
 * write derives the cipher key from the password and the configured salt, enciphers, encodes and
 * passes the text to Preferences; a read reverses the encoding and the cipher. Exists, Delete and
 * Save need no secrets and go straight to Preferences.
 */
#include "modules/storage/EncryptedPrefs.h"

#include "platform/base/Crypto.h"
#include "platform/device/Preferences.h"

#include <fmt/format.h>

namespace CorvexFramework::EncryptedPrefs {
namespace {

const EncryptedPrefsConfig& Secrets() {
    const auto config = GetResources().Load<EncryptedPrefsConfig>(EncryptedPrefsConfig::AssetPath);
    if (!config)
        throw FileNotFoundError(fmt::format("{} not found", EncryptedPrefsConfig::AssetPath));
    return *config;
}

// The salt, the iteration count and the key length all shape the result, so changing one makes
// values stored earlier unreadable.
std::string DeriveKey(std::string_view password) {
    constexpr int Iterations = 1000;
    // The length is wanted in bytes: 128 / 8 = 16.
    return Crypto::Pbkdf2HmacSha1(password, Secrets().SaltKey, Iterations,
                                  EncryptedPrefs::keyLength / 8);
}

} // namespace

void EncryptedPrefsConfig::Describe(TypeBuilder<EncryptedPrefsConfig>& type) {
    type.Base<Asset>()
        .Field("SaltKey", &EncryptedPrefsConfig::SaltKey)
        .Field("VIKey", &EncryptedPrefsConfig::VIKey)
        .Field("password", &EncryptedPrefsConfig::password);
}

void EncryptedPrefs::Describe(TypeBuilder<EncryptedPrefs>& type) {
    type.Base<Module>().Base<ISecurePrefs>();
}

std::string EncryptedPrefs::Encrypt(std::string_view value, std::string_view password) {
    return Crypto::ToBase64(
        Crypto::EncryptAesCbc(value, DeriveKey(password), Secrets().VIKey, Crypto::Padding::Zeros));
}

std::string EncryptedPrefs::Decrypt(std::string_view text, std::string_view password) {
    const std::string padded = Crypto::DecryptAesCbc(Crypto::FromBase64(text), DeriveKey(password),
                                                     Secrets().VIKey, Crypto::Padding::Zeros);
    // "abc" is padded with 13 zero bytes to a block of 16; the last non-zero byte is at index 2,
    // so 3 bytes are kept. If all are zero, npos + 1 wraps to 0 and the result is empty.
    return padded.substr(0, padded.find_last_not_of('\0') + 1);
}

std::optional<std::string> EncryptedPrefs::GetValue(const std::string& key) const {
    // Tells a missing key from a stored empty value, and returns before any secrets are loaded.
    if (!Exists(key))
        return std::nullopt;
    return Decrypt(Service<Preferences>().GetString(key), Secrets().password);
}

void EncryptedPrefs::SetValue(const std::string& key, const std::string& value) {
    // Does not save, so several writes can share one call to Save.
    Service<Preferences>().SetString(key, Encrypt(value, Secrets().password));
}

bool EncryptedPrefs::Exists(const std::string& key) const {
    return Service<Preferences>().HasKey(key);
}

void EncryptedPrefs::Save() {
    Service<Preferences>().Save();
}

void EncryptedPrefs::Delete(const std::string& key) {
    Service<Preferences>().DeleteKey(key);
}

} // namespace CorvexFramework::EncryptedPrefs
