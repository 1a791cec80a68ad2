#include "backend/bundles/PlayfabBundlesStorage.h"

#include "backend/Playfab.h"
#include "kernel/boot/BootConfig.h"
#include "kernel/bundles/BundlesManager.h"
#include "kernel/services/INetworkManager.h"
#include "kernel/services/Unbox.h"

namespace CorvexFramework::Playfab {
namespace {

constexpr int IndexTimeoutSeconds = 5;

void SettleWithIndex(const Promise<BundlesStorageIndex>& promise, const std::string& text) {
    std::optional<BundlesStorageIndex> index;
    try {
        index = Unbox<BundlesStorageIndex>(ParseRecord(TypeOf<BundlesStorageIndex>(), text));
    } catch (const FormatError& error) {
        return promise.Reject(error);
    }
    if (index && index->IsValid())
        promise.Resolve(std::move(*index));
    else
        promise.Reject(Error("Invalid bundle storage index downloaded!"));
}

} // namespace

void PlayfabBundlesStorage::Describe(TypeBuilder<PlayfabBundlesStorage>& type) {
    type.Base<Module>().Base<IBundleStorage>().Attribute(DependsOn<ICloudAuthentication>());
}

void PlayfabBundlesStorage::OnInit() {
    auth = GetApp().GetModule<ICloudAuthentication>();
}

IPromise<std::string> PlayfabBundlesStorage::DownloadBundle(const std::string& bundleName,
                                                            Callback<std::int64_t> progress) {
    return Download(bundleName, [progress](INetworkManager& net, const std::string& url) {
        return net.DownloadRaw(url, progress);
    });
}

IPromise<BundlesStorageIndex> PlayfabBundlesStorage::DownloadStorageIndex() {
    const auto promise = Promise<BundlesStorageIndex>::Create();
    const auto fetch = [](INetworkManager& net, const std::string& url) {
        return net.Get(url, IndexTimeoutSeconds);
    };
    Download(BundlesManager::BundleStorageIndexFileName, fetch)
        .Then([promise](const std::string& text) { SettleWithIndex(promise, text); },
              [promise](const Exception& error) { promise.Reject(error); });
    return promise;
}

IPromise<std::string> PlayfabBundlesStorage::Download(const std::string& fileName, Fetcher fetch) {
    if (!auth)
        return Promise<std::string>::Rejected(InvalidOperationError("There is no account module"));

    const auto promise = Promise<std::string>::Create();
    const auto fetchFrom = [this, fetch, promise](const GetContentDownloadUrlResult& address) {
        const Ref<INetworkManager> net = GetApp().Net();
        if (!net)
            return promise.Reject(InvalidOperationError("There is no network module"));
        fetch(*net, address.URL)
            .Then([promise](const std::string& bytes) { promise.Resolve(bytes); },
                  [promise](const Exception& error) { promise.Reject(error); });
    };
    const GetContentDownloadUrlRequest request{
        .Key = fmt::format("{}/{}", BootConfig::Main().buildNumber, fileName)};
    const auto askForAddress = [this, request, fetchFrom, promise] {
        Client().Send(request, {this, fetchFrom}, Rejecting(promise, &ApiError::name));
    };
    auth->CheckLogin({this, askForAddress}, promise);
    return promise;
}

} // namespace CorvexFramework::Playfab
