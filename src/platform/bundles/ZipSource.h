#pragma once

#include "platform/scene/assets/AssetSource.h"

#include <map>

namespace Platform {

/// The files under "assets/" in a zip archive, named in lower case and without that folder. All are
/// unpacked and checked at the start, so the archive may be replaced while they are in use.
class ZipSource final : public AssetSource {
public:
    static constexpr std::string_view Root = "assets/";
    /// Unpacked, for one file and for all together.
    static constexpr std::size_t MaxFileBytes = std::size_t(64) << 20;
    static constexpr std::size_t MaxTotalBytes = std::size_t(256) << 20;

    /// Throws FormatError for an archive that is damaged or too large, or that holds a path which
    /// is not plainly under the root.
    explicit ZipSource(const std::filesystem::path& archiveFile);

    std::optional<std::string> Read(const std::string& file) const override;
    std::vector<std::string> List(const std::string& folder) const override;

    /// Frees the files.
    void Close() { files.clear(); }

private:
    std::map<std::string, std::string> files;
};

} // namespace Platform
