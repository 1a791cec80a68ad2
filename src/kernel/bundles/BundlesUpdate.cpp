#include "kernel/bundles/BundlesUpdate.h"

#include "kernel/bundles/BundlesConfig.h"
#include "kernel/bundles/BundlesManager.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/reflection/Serialization.h"

namespace CorvexFramework::Core {
namespace {

/// The application's, or the defaults when it has none.
const BundlesConfig& Settings() {
    const Ref<BundlesConfig> config = BundlesManager::Config();
    return config ? *config : Service<BundlesConfig>();
}

std::filesystem::path LocalIndexFile() {
    return BundlesManager::PathToBundlesFolder() / BundlesManager::BundleStorageIndexFileName;
}

BundlesStorageIndex ReadLocalIndex() {
    try {
        const auto index =
            FromJson<BundlesStorageIndex>(Json::Parse(Files::Read(LocalIndexFile()).value_or("")));
        return index.IsValid() ? index : BundlesStorageIndex();
    } catch (const FormatError&) {
        return {};
    }
}

void SaveLocalIndex(const BundlesStorageIndex& index) {
    try {
        Files::Write(LocalIndexFile(), ToJson(index).Dump());
    } catch (const FileError& error) {
        Log::Error("Cannot save local storage index!");
        Log::Exception(error);
    }
}

} // namespace

BundlesUpdate::BundlesUpdate(Ref<IBundleStorage> storage, Ref<ITimer> timer,
                             Callback<std::int64_t, std::int64_t> progress)
    : storage(std::move(storage)), timer(std::move(timer)), progress(std::move(progress)) {}

IPromise<> BundlesUpdate::Start() {
    localIndex = ReadLocalIndex();
    attemptsLeft = Settings().remoteBundlesDownloadAttempts;
    if (attemptsLeft > 0)
        RequestIndex();
    else
        promise.Reject(Error("Cannot download remote storage index"));
    return promise;
}

void BundlesUpdate::RequestIndex() {
    storage->DownloadStorageIndex().Then(this, &BundlesUpdate::CompareIndices,
                                         &BundlesUpdate::RetryIndex);
}

void BundlesUpdate::RetryIndex(const Exception& error) {
    const float delay = Settings().retryDownloadDelaySeconds;
    if (--attemptsLeft <= 0)
        promise.Reject(error);
    else if (delay > 0 && timer)
        timer->WaitForUnscaled(delay).Done(this, &BundlesUpdate::RequestIndex);
    else
        RequestIndex();
}

void BundlesUpdate::CompareIndices(const BundlesStorageIndex& remoteIndex) {
    std::vector<BundleHash> diff;
    for (const BundleHash& remote : remoteIndex.GetBundles()) {
        // The name becomes a path, and an index that abuses it is not believed at all.
        if (!BundlesManager::IsValidBundleName(remote.name))
            return FailDownloads(FormatError("Invalid bundle name: " + Json(remote.name).Dump()));
        const BundleHash* local = localIndex.Find(remote.name);
        if (!local || !local->ValueEquals(remote))
            diff.push_back(remote);
    }
    Log::Info("GetBundlesToDownload");
    if (diff.empty()) {
        Log::Info("BundleManager: Bundles are up to date");
        return promise.Resolve();
    }

    Log::Info("BundleManager: Bundles download started. Amount to download: {}", diff.size());
    candidates.assign(diff.begin(), diff.end());
    totalBytes = std::max<std::int64_t>(BundleHash::GetTotalSize(diff), 1);
    attemptsLeft = Settings().remoteBundlesDownloadAttempts;
    if (attemptsLeft > 0)
        DownloadNext();
    else
        FailDownloads(Error("Unknown error while downloading bundles"));
}

void BundlesUpdate::DownloadNext() {
    if (candidates.empty())
        return promise.Resolve();
    const std::string name = candidates.front().name;
    Log::Info("Downloading bundle {} from '{}'", name,
              (std::filesystem::path(Settings().remoteStorageUrl) / name).string());
    storage->DownloadBundle(name, {this, &BundlesUpdate::ReportProgress})
        .Then(this, &BundlesUpdate::Store, &BundlesUpdate::RetryBundle);
}

void BundlesUpdate::ReportProgress(std::int64_t receivedBytes) const {
    const std::int64_t bytes = SaturatingAdd(downloadedBytes, receivedBytes);
    promise.ReportProgress(
        std::clamp(static_cast<float>(bytes) / static_cast<float>(totalBytes), 0.0f, 1.0f));
    progress(bytes, totalBytes);
}

void BundlesUpdate::Store(const std::string& bytes) {
    if (bytes.empty())
        return RetryBundle(Error("Empty bundle"));
    const BundleHash& bundle = candidates.front();
    try {
        Files::Write(BundlesManager::PathToBundlesFolder() / bundle.name, bytes);
    } catch (const FileError& error) {
        Log::Exception(error);
        return RetryBundle(error);
    }
    downloadedBytes = SaturatingAdd(downloadedBytes, bundle.size);
    localIndex.Update(bundle);
    SaveLocalIndex(localIndex);
    candidates.pop_front();
    DownloadNext();
}

void BundlesUpdate::RetryBundle(const Exception& error) {
    if (--attemptsLeft > 0)
        DownloadNext();
    else
        FailDownloads(error);
}

void BundlesUpdate::FailDownloads(const Exception& error) const {
    Log::Error("Download missing bundles failed!");
    Log::Exception(error);
    promise.Reject(error);
}

} // namespace CorvexFramework::Core
