#pragma once

#include "kernel/module/Module.h"
#include "kernel/services/cloud/IBundleStorage.h"
#include "kernel/services/cloud/ICloudAuthentication.h"

namespace CorvexFramework::Playfab {

/// Bundles as the backend's content, under the application's build number. It logs in when need be.
class PlayfabBundlesStorage : public Module, public virtual IBundleStorage {
public:
    static void Describe(TypeBuilder<PlayfabBundlesStorage>& type);

    IPromise<std::string> DownloadBundle(const std::string& bundleName,
                                         Callback<std::int64_t> progress = {}) override;
    /// Rejects an index without entries.
    IPromise<BundlesStorageIndex> DownloadStorageIndex() override;

protected:
    void OnInit() override;

private:
    using Fetcher = std::function<IPromise<std::string>(INetworkManager&, const std::string& url)>;

    /// Asks the backend where that file of this build is, and lets `fetch` get it.
    IPromise<std::string> Download(const std::string& fileName, Fetcher fetch);

    Ref<ICloudAuthentication> auth;
};

} // namespace CorvexFramework::Playfab
