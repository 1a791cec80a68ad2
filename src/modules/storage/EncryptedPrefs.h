#pragma once

#include "kernel/module/Module.h"
#include "kernel/services/ISecurePrefs.h"

namespace CorvexFramework::EncryptedPrefs {

/// The secrets of a build. What was written with one set can be read only with the same set.
class EncryptedPrefsConfig final : public Asset {
public:
    static constexpr const char* AssetPath = "Configs/EncryptedPrefsConfig";

    static void Describe(TypeBuilder<EncryptedPrefsConfig>& type);

    std::string SaltKey;
    /// The initialisation vector: exactly 16 bytes.
    std::string VIKey;
    std::string password;
};

/// Preferences whose values are Base64 text of AES-128-CBC with zero padding. Whatever enciphers or
/// deciphers throws FileNotFoundError when the EncryptedPrefsConfig is not packaged.
class EncryptedPrefs final : public Module, public ISecurePrefs {
public:
    /// In bits.
    static constexpr int keyLength = 128;

    static void Describe(TypeBuilder<EncryptedPrefs>& type);

    static std::string Encrypt(std::string_view value, std::string_view password);
    /// A value comes back without the zero bytes at its end. Throws FormatError.
    static std::string Decrypt(std::string_view text, std::string_view password);

    std::optional<std::string> GetValue(const std::string& key) const override;
    void SetValue(const std::string& key, const std::string& value) override;
    bool Exists(const std::string& key) const override;
    void Save() override;
    void Delete(const std::string& key) override;
};

} // namespace CorvexFramework::EncryptedPrefs
