#pragma once

#include "platform/scene/assets/Asset.h"

#include <map>

namespace Platform {

/// Which bundles need which others. It is the one asset of a bundle of its own.
class AssetBundleManifest final : public Asset {
public:
    static constexpr const char* PathInBundle = "assets/manifest.json";

    static void Describe(TypeBuilder<AssetBundleManifest>& type);

    /// Direct ones first, then theirs, each once. A bundle on a cycle is among its own.
    std::vector<std::string> GetAllDependencies(const std::string& bundleName) const;

private:
    std::map<std::string, std::vector<std::string>> dependencies;
};

} // namespace Platform
