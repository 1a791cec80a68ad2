#pragma once

#include "kernel/module/IModule.h"

namespace Platform {
class Texture;
} // namespace Platform

namespace CorvexFramework::Core {

/// HTTP GET requests, settled in a later frame. A status of 400 or more, a network error and an
/// empty body all reject.
class INetworkManager : public virtual IModule {
public:
    static void Describe(TypeBuilder<INetworkManager>& type) {
        type.Base<IModule>().Attribute(ModuleGroupAttribute{ModuleGroups::Core});
    }

    /// A time-out of 0 is none.
    virtual IPromise<std::string> Get(const std::string& url, int timeoutSeconds) = 0;
    /// The picture lives as long as someone holds it.
    virtual IPromise<std::shared_ptr<Texture>> DownloadImage(const std::string& url) = 0;
    /// Reports the fraction on the promise, and the bytes received so far to `progressBytes`.
    virtual IPromise<std::string> DownloadRaw(const std::string& url,
                                              Callback<std::int64_t> progressBytes = {}) = 0;
};

} // namespace CorvexFramework::Core
