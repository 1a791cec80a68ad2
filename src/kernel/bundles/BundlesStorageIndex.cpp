#include "kernel/bundles/BundlesStorageIndex.h"

namespace CorvexFramework::Core {

void BundleHash::Describe(TypeBuilder<BundleHash>& type) {
    type.Field("version", &BundleHash::version)
        .Field("size", &BundleHash::size)
        .Field("name", &BundleHash::name)
        .Field("CRC", &BundleHash::CRC);
}

std::int64_t BundleHash::GetTotalSize(std::span<const BundleHash> bundles) {
    std::int64_t total = 0;
    for (const BundleHash& bundle : bundles)
        total = SaturatingAdd(total, bundle.size);
    return total;
}

void BundlesStorageIndex::Describe(TypeBuilder<BundlesStorageIndex>& type) {
    type.Field("version", &BundlesStorageIndex::version)
        .Field("bundles", &BundlesStorageIndex::bundles);
}

const BundleHash* BundlesStorageIndex::Find(std::string_view name) const {
    const auto found = std::ranges::find(bundles, name, &BundleHash::name);
    return found == bundles.end() ? nullptr : &*found;
}

void BundlesStorageIndex::Update(BundleHash newBundleHash) {
    const auto found = std::ranges::find(bundles, newBundleHash.name, &BundleHash::name);
    if (found == bundles.end())
        Add(std::move(newBundleHash));
    else
        *found = std::move(newBundleHash);
}

} // namespace CorvexFramework::Core
