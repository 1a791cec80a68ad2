#pragma once

#include "kernel/bundles/BundlesStorageIndex.h"
#include "kernel/module/IModule.h"

namespace CorvexFramework::Core {

/// Where bundles are downloaded from.
class IBundleStorage : public virtual IModule {
public:
    static void Describe(TypeBuilder<IBundleStorage>& type) { type.Base<IModule>(); }

    /// The bundle's bytes. `progress` hears how many have arrived so far.
    virtual IPromise<std::string> DownloadBundle(const std::string& bundleName,
                                                 Callback<std::int64_t> progress = {}) = 0;
    virtual IPromise<BundlesStorageIndex> DownloadStorageIndex() = 0;
};

/// The module whose initialisation brings the bundles on the device up to date.
class IBundlesManager : public virtual IModule {
public:
    static void Describe(TypeBuilder<IBundlesManager>& type) { type.Base<IModule>(); }
};

} // namespace CorvexFramework::Core
