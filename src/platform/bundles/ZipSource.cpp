#include "platform/bundles/ZipSource.h"

#include "platform/base/Errors.h"
#include "platform/base/Files.h"
#include "platform/base/Text.h"

#include <fmt/format.h>
#include <zip.h>

#include <array>
#include <memory>

namespace Platform {
namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Entry = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

/// Counts what really comes out, since the sizes that an archive states may be false. Reading to
/// the very end is what checks the checksum.
std::string Unpack(zip_t& archive, zip_int64_t index, std::string_view name, std::size_t limit) {
    const Entry entry(zip_fopen_index(&archive, index, 0), zip_fclose);
    std::string bytes;
    std::array<char, 1 << 16> chunk;
    while (true) {
        const zip_int64_t count = entry ? zip_fread(entry.get(), chunk.data(), chunk.size()) : -1;
        if (count < 0)
            throw FormatError(fmt::format("\"{}\" is damaged", name));
        if (count == 0)
            return bytes;
        if (bytes.size() + count > limit)
            throw FormatError(fmt::format("\"{}\" is too large", name));
        bytes.append(chunk.data(), count);
    }
}

} // namespace

ZipSource::ZipSource(const std::filesystem::path& archiveFile) {
    const Archive archive(zip_open(archiveFile.c_str(), ZIP_RDONLY, nullptr), zip_discard);
    if (!archive)
        throw FormatError("it is no zip archive");

    std::size_t room = MaxTotalBytes;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
        const char* storedName = zip_get_name(archive.get(), index, ZIP_FL_ENC_RAW);
        const std::string name = Text::ToLower(storedName ? storedName : "");
        if (name.ends_with('/'))
            continue;
        if (!name.starts_with(Root) || !Files::StaysInside(name))
            throw FormatError(fmt::format("\"{}\" is not under {}", name, Root));
        std::string bytes = Unpack(*archive, index, name, std::min(MaxFileBytes, room));
        room -= bytes.size();
        files[name.substr(Root.size())] = std::move(bytes);
    }
}

std::optional<std::string> ZipSource::Read(const std::string& file) const {
    const auto found = files.find(file);
    return found == files.end() ? std::nullopt : std::optional(found->second);
}

std::vector<std::string> ZipSource::List(const std::string& folder) const {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : files) {
        if (folder.empty() || name.starts_with(folder + '/'))
            names.push_back(name);
    }
    return names;
}

} // namespace Platform
