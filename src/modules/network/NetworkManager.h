#pragma once

#include "kernel/module/BehaviourModule.h"
#include "kernel/services/INetworkManager.h"

namespace CorvexFramework::Network {

/// A request outlives the module and still settles its promise; only its progress reports end.
class NetworkManager final : public BehaviourModule, public INetworkManager {
public:
    static void Describe(TypeBuilder<NetworkManager>& type);

    IPromise<std::string> Get(const std::string& url, int timeoutSeconds) override;
    IPromise<std::shared_ptr<Texture>> DownloadImage(const std::string& url) override;
    IPromise<std::string> DownloadRaw(const std::string& url,
                                      Callback<std::int64_t> progressBytes = {}) override;
};

} // namespace CorvexFramework::Network
