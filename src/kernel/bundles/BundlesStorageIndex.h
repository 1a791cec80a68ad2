#pragma once

#include "foundation/Framework.h"
#include "platform/base/reflection/Reflection.h"

namespace CorvexFramework::Core {

/// One bundle of an index.
struct BundleHash {
    static void Describe(TypeBuilder<BundleHash>& type);

    /// In bytes.
    static std::int64_t GetTotalSize(std::span<const BundleHash> bundles);

    bool ValueEquals(const BundleHash& other) const { return *this == other; }
    bool operator==(const BundleHash&) const = default;

    int version = 0;
    std::int64_t size = 0;
    /// Also the name of its file.
    std::string name;
    std::uint32_t CRC = 0;
};

/// The file "storage-index.json": what the storage offers, or what the device has.
class BundlesStorageIndex {
public:
    static void Describe(TypeBuilder<BundlesStorageIndex>& type);

    BundlesStorageIndex() = default;
    explicit BundlesStorageIndex(int version) : version(version) {}

    bool IsValid() const { return !bundles.empty(); }
    int Version() const { return version; }
    const std::vector<BundleHash>& GetBundles() const { return bundles; }

    void Add(BundleHash bundle) { bundles.push_back(std::move(bundle)); }
    /// Null when there is none.
    const BundleHash* Find(std::string_view name) const;
    /// Replaces the entry of that name, or adds one.
    void Update(BundleHash newBundleHash);

private:
    int version = 0;
    std::vector<BundleHash> bundles;
};

} // namespace CorvexFramework::Core
