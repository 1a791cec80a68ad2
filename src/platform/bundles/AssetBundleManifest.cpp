#include "platform/bundles/AssetBundleManifest.h"

namespace Platform {

void AssetBundleManifest::Describe(TypeBuilder<AssetBundleManifest>& type) {
    type.Base<Asset>().Field("dependencies", &AssetBundleManifest::dependencies);
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(
    const std::string& bundleName) const {
    std::vector<std::string> all;
    const auto addThoseOf = [&](const std::string& name) {
        const auto direct = dependencies.find(name);
        if (direct == dependencies.end())
            return;
        for (const std::string& dependency : direct->second) {
            if (std::ranges::find(all, dependency) == all.end())
                all.push_back(dependency);
        }
    };
    addThoseOf(bundleName);
    for (std::size_t next = 0; next < all.size(); ++next)
        addThoseOf(all[next]);
    return all;
}

} // namespace Platform
