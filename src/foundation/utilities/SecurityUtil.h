#pragma once

#include "foundation/Framework.h"
#include "platform/scene/assets/Asset.h"

namespace CorvexFramework::Core {

/// The secrets of SecurityUtil::Encrypt. Whoever deciphers its texts needs the same pair.
class SecurityConfig final : public Asset {
public:
    static constexpr const char* AssetPath = "Configs/SecurityConfig";

    static void Describe(TypeBuilder<SecurityConfig>& type);

    std::string key;
    std::vector<std::uint8_t> salt;
};

namespace SecurityUtil {

/// The MD5 of `input` followed by `key`, as 32 lower-case hexadecimal digits.
std::string EncryptMD5(std::string_view input, std::string_view key);

/// AES-256-CBC over the text as UTF-16, in Base64, ready to be a query value. Throws
/// FileNotFoundError when there is no SecurityConfig.
std::string Encrypt(std::string_view clearText);
/// Also throws FormatError, for a text that Encrypt cannot have written.
std::string Decrypt(std::string_view cipherText);

} // namespace SecurityUtil

} // namespace CorvexFramework::Core
