/*
 * Reads and lists the files of one folder on disk, refusing paths that would leave it.
 */
#include "platform/scene/assets/AssetSource.h"

#include "platform/base/Files.h"

namespace Platform {

std::optional<std::string> FolderSource::Read(const std::string& file) const {
    return Files::StaysInside(file) ? Files::Read(root / file) : std::nullopt;
}

std::vector<std::string> FolderSource::List(const std::string& folder) const {
    std::vector<std::string> files;
    if (!folder.empty() && !Files::StaysInside(folder))
        return files;
    // With an error code the iterator does not throw when it is made, so a folder that is not
    // there gives an empty list.
    std::error_code missing;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(root / folder, missing)) {
        if (entry.is_regular_file())
            files.push_back(entry.path().lexically_relative(root).generic_string());
    }
    return files;
}

} // namespace Platform
