#pragma once

#include "kernel/bundles/BundleLink.h"
#include "kernel/module/ModuleLink.h"

namespace CorvexFramework::Core {

/// What an authoring tool notes about a bundle link. Nothing reads it at run time.
struct BundleLinkManifest {
    static void Describe(TypeBuilder<BundleLinkManifest>& type);

    BundleLink link;
    /// Identifies the asset that holds the link.
    std::string ownerAssetGUID;
    bool showInfo = false, isBundleValid = false, assetChanged = false;
    std::uint32_t bundleCRC = 0;
    std::vector<std::uint8_t> assetMD5;
};

/// How downloadable bundles are fetched.
class BundlesConfig : public Asset {
public:
    static void Describe(TypeBuilder<BundlesConfig>& type);

    int version = 0;
    /// Only shown in the log.
    std::string remoteStorageUrl;
    bool useBundlesInEditor = false;
    /// For the remote index and, separately, for the bundles of one update.
    int remoteBundlesDownloadAttempts = 10;
    ModuleLink fileUploader;
    float retryDownloadDelaySeconds = 1;
    std::vector<BundleLinkManifest> bundleLinkManifests;
};

struct BundlesConfigLink : LinkTo<BundlesConfig> {
    using LinkTo::LinkTo;
    static void Describe(TypeBuilder<BundlesConfigLink>& type);
};

} // namespace CorvexFramework::Core
