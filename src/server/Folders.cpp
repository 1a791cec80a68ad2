/*
 * Reads files from stacked folders. A path is checked as text before the disk is touched, and
 * again with its links resolved against the layer where it was found.
 */
#include "server/Folders.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>

namespace Vaultrix::Server {
namespace {

namespace fs = std::filesystem;

bool IsFileWithin(const fs::path& file, const fs::path& root) {
    std::error_code error;
    // `relative` resolves links, so a file outside gives a path with ".."; an error gives an empty
    // path. `IsPlainPath` refuses both.
    return fs::is_regular_file(file, error) &&
           IsPlainPath(fs::relative(file, root, error).generic_string());
}

} // namespace

bool IsPlainPath(std::string_view path) {
    if (std::ranges::any_of(path, [](unsigned char c) { return c < ' ' || c == '\\'; }))
        return false;
    // The added slashes let one search cover both ends: "../a" becomes "/../a/", and an empty path
    // becomes "//".
    const std::string enclosed = "/" + std::string(path) + "/";
    return std::ranges::none_of(std::array{"//", "/./", "/../"}, [&](const char* step) {
        return enclosed.find(step) != std::string::npos;
    });
}

Folders Folders::Subfolder(std::string_view name) const {
    Folders below = *this;
    for (fs::path& root : below.roots)
        root /= name;
    return below;
}

std::optional<std::string> Folders::Read(std::string_view path) const {
    if (!IsPlainPath(path))
        return std::nullopt;
    for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
        if (!IsFileWithin(*root / path, *root))
            continue;
        std::ifstream file(*root / path, std::ios::binary);
        // A file that exists but cannot be opened ends the search, so no lower layer stands in for
        // it.
        if (!file)
            return std::nullopt;
        std::ostringstream bytes;
        bytes << file.rdbuf();
        return std::move(bytes).str();
    }
    return std::nullopt;
}

} // namespace Vaultrix::Server
