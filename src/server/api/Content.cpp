/*
 * Turns content keys into download paths and answers a key with the bytes of its file, or with 404
 * if no place has it.
 */
#include "server/api/Content.h"

#include <fmt/format.h>

namespace Vaultrix::Server {

Content::Content(const std::filesystem::path& dataFolder, const Folders& assets,
                 std::map<std::string, std::string> aliases)
    : published({dataFolder / "content"}), assets(assets), aliases(std::move(aliases)) {}

std::string Content::PathOf(std::string_view key) {
    // The slash is included, so folders in a key stay folders in the path.
    constexpr std::string_view Unescaped =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~/";
    std::string path(PathPrefix);
    for (const char c : key) {
        // Escapes byte by byte: "a b" becomes "a%20b". The cast keeps bytes above 127 from being
        // formatted as negative numbers.
        if (Unescaped.find(c) != Unescaped.npos)
            path += c;
        else
            path += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return path;
}

Reply Content::Download(const std::string& key) const {
    std::optional<std::string> bytes = published.Read(key);
    if (!bytes) {
        // An alias decides alone: if its asset is missing, `Server/Content` is not tried.
        const auto alias = aliases.find(key);
        bytes = alias != aliases.end() ? assets.Read(alias->second)
                                       : assets.Subfolder("Server/Content").Read(key);
    }
    if (!bytes)
        return Reply::Text(404, "no such content");
    return {.body = std::move(*bytes), .contentType = "application/octet-stream"};
}

} // namespace Vaultrix::Server
