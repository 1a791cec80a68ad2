#pragma once

#include "kernel/ModuleLink.h"

namespace CorvexFramework::Core {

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
};

struct BundlesConfigLink : LinkTo<BundlesConfig> {
    using LinkTo::LinkTo;
    static void Describe(TypeBuilder<BundlesConfigLink>& type);
};

} // namespace CorvexFramework::Core
