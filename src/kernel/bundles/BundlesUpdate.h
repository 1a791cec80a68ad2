#pragma once

#include "kernel/services/ITimer.h"
#include "kernel/services/cloud/IBundleStorage.h"

#include <deque>

namespace CorvexFramework::Core {

/// One run of BundlesManager::DownloadMissingBundles: the remote index first, and then the bundles
/// that differ from the local one, in turn. Each of the two has its own budget of failures.
class BundlesUpdate : public virtual Object {
public:
    /// Without a timer there is no pause between the attempts at the index.
    BundlesUpdate(Ref<IBundleStorage> storage, Ref<ITimer> timer,
                  Callback<std::int64_t, std::int64_t> progress);

    IPromise<> Start();

private:
    void RequestIndex();
    void RetryIndex(const Exception& error);
    void CompareIndices(const BundlesStorageIndex& remoteIndex);

    void DownloadNext();
    void ReportProgress(std::int64_t receivedBytes) const;
    void Store(const std::string& bytes);
    void RetryBundle(const Exception& error);
    void FailDownloads(const Exception& error) const;

    Ref<IBundleStorage> storage;
    Ref<ITimer> timer;
    Callback<std::int64_t, std::int64_t> progress;
    Promise<> promise = Promise<>::Create();

    BundlesStorageIndex localIndex;
    std::deque<BundleHash> candidates;
    std::int64_t downloadedBytes = 0, totalBytes = 0;
    int attemptsLeft = 0;
};

} // namespace CorvexFramework::Core
