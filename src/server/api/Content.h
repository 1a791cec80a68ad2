#pragma once

#include "server/Folders.h"
#include "server/wire/Reply.h"

#include <map>
#include <string>
#include <string_view>

namespace Vaultrix::Server {

/// The files that anyone may download: sheets, bundles and their index.
class Content {
public:
    static constexpr std::string_view PathPrefix = "/content/";

    /// `aliases` maps keys to assets that live outside `Server/Content`.
    Content(const std::filesystem::path& dataFolder, const Folders& assets,
            std::map<std::string, std::string> aliases);

    /// The percent-encoded path under which a key is served.
    static std::string PathOf(std::string_view key);

    /// Looks in the data folder, then among the aliases, then in `Server/Content`. Files are read
    /// on every request, so they can be replaced while the server runs.
    Reply Download(const std::string& key) const;

private:
    Folders published;
    Folders assets;
    std::map<std::string, std::string> aliases;
};

} // namespace Vaultrix::Server
