#pragma once

#include "platform/base/reflection/Reflection.h"

namespace Platform {

/// Something loaded from a file and shared by all who ask for it. A settings asset is a described
/// subclass, read from a JSON file whose "class" member names it; other kinds carry an Importer.
class Asset : public virtual Object {
public:
    static void Describe(TypeBuilder<Asset>&) {}

    /// As it was asked for, without extension: "Configs/BootConfig". Empty for one made in code.
    const std::string& Path() const { return path; }
    void SetPath(std::string newPath) { path = std::move(newPath); }
    /// The last segment of the path.
    std::string Name() const { return path.substr(path.rfind('/') + 1); }

private:
    std::string path;
};

struct AssetFile {
    /// With its extension.
    std::string name;
    std::string bytes;
    /// The JSON file "<path>.meta" beside it, or null.
    Json meta;
};

/// The attribute of an asset class that is made from a file of its own format.
struct Importer {
    /// With their dots, in the order in which they are tried.
    std::vector<std::string> extensions;
    /// Throws for a file that it cannot read.
    std::unique_ptr<Asset> (*import)(const AssetFile& file);
};

class TextAsset final : public Asset {
public:
    static void Describe(TypeBuilder<TextAsset>& type);

    std::string text;
};

} // namespace Platform
