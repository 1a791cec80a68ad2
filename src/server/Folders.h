#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vaultrix::Server {

/// True for plain names joined by '/': none is empty, "." or "..", and none has a backslash or a
/// control character.
bool IsPlainPath(std::string_view path);

/// Folders laid over one another, file by file; the last is on top.
class Folders {
public:
    explicit Folders(std::vector<std::filesystem::path> roots) : roots(std::move(roots)) {}

    /// The same layers, one subfolder down.
    Folders Subfolder(std::string_view name) const;

    /// The topmost file at `path`. Nothing outside the folders is read, even through a link.
    std::optional<std::string> Read(std::string_view path) const;

private:
    std::vector<std::filesystem::path> roots;
};

} // namespace Vaultrix::Server
