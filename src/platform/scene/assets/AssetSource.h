#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

/// A tree of files, named by relative paths with extensions: "Sprites/Coin.png".
class AssetSource {
public:
    virtual ~AssetSource() = default;

    virtual std::optional<std::string> Read(const std::string& file) const = 0;
    /// Every file at or below `folder`; the empty text is the whole tree.
    virtual std::vector<std::string> List(const std::string& folder) const = 0;
};

class FolderSource final : public AssetSource {
public:
    explicit FolderSource(std::filesystem::path root) : root(std::move(root)) {}

    std::optional<std::string> Read(const std::string& file) const override;
    std::vector<std::string> List(const std::string& folder) const override;

private:
    std::filesystem::path root;
};

} // namespace Platform
