/*
 * Turns HTTP requests into promises. Fetch sends a request and settles a promise with the body,
 * and the three methods build on it: Get returns that promise as it is, DownloadImage decodes the
 * body into a texture, and DownloadRaw adds progress reports. A failed request and an empty body
 * both reject.
 */
#include "modules/network/NetworkManager.h"

#include "platform/device/Http.h"
#include "platform/graphics/pictures/Texture.h"

namespace CorvexFramework::Network {
namespace {

constexpr const char* EmptyResponse = "Empty response";

// DownloadRaw passes its own promise, so that progress and result arrive on the same one; the
// other methods let Fetch create it.
IPromise<std::string> Fetch(HttpRequest request,
                            Promise<std::string> promise = Promise<std::string>::Create()) {
    Service<Http>().Send(std::move(request), [promise](const HttpResponse& response) {
        if (!response.Succeeded())
            promise.Reject(Error(response.error));
        else if (response.body.empty())
            promise.Reject(Error(EmptyResponse));
        else
            promise.Resolve(response.body);
    });
    return promise;
}

/// Null for bytes that are no picture.
std::shared_ptr<Texture> DecodePicture(const std::string& bytes) {
    try {
        return Texture::FromBytes(bytes);
    } catch (const FormatError&) {
        return nullptr;
    }
}

} // namespace

void NetworkManager::Describe(TypeBuilder<NetworkManager>& type) {
    type.Base<BehaviourModule>()
        .Base<INetworkManager>()
        .Attribute(DefaultModuleAttribute())
        .Attribute(DisallowCustomModuleBehavioursAttribute());
}

IPromise<std::string> NetworkManager::Get(const std::string& url, int timeoutSeconds) {
    return Fetch({.url = url, .timeoutSeconds = static_cast<double>(timeoutSeconds)});
}

IPromise<std::shared_ptr<Texture>> NetworkManager::DownloadImage(const std::string& url) {
    const auto promise = Promise<std::shared_ptr<Texture>>::Create();
    const IPromise<std::string> download = Fetch({.url = url});
    // The caller holds a different promise from the download's, so the failure has to be handed
    // on, or that promise would never settle.
    download.Catch([promise](const Exception& error) { promise.Reject(error); });
    download.Done([promise](const std::string& bytes) {
        if (const std::shared_ptr<Texture> texture = DecodePicture(bytes))
            promise.Resolve(texture);
        else
            promise.Reject(Error(EmptyResponse));
    });
    return promise;
}

IPromise<std::string> NetworkManager::DownloadRaw(const std::string& url,
                                                  Callback<std::int64_t> progressBytes) {
    const auto promise = Promise<std::string>::Create();
    auto report = [promise, progressBytes, progress = 0.0f](HttpProgress now) mutable {
        progressBytes(static_cast<std::int64_t>(now.bytes));
        // For fractions 0, 0.5, 0.5 and 1 the byte callback runs four times, but the promise
        // reports only 0.5 and 1, as the remembered fraction starts at 0.
        if (std::exchange(progress, now.fraction) != now.fraction)
            promise.ReportProgress(now.fraction);
    };
    return Fetch({.url = url, .onProgress = {this, std::move(report)}}, promise);
}

} // namespace CorvexFramework::Network
