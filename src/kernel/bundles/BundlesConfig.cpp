#include "kernel/bundles/BundlesConfig.h"

namespace CorvexFramework::Core {

void BundlesConfig::Describe(TypeBuilder<BundlesConfig>& type) {
    type.Base<Asset>()
        .Field("version", &BundlesConfig::version)
        .Field("remoteStorageUrl", &BundlesConfig::remoteStorageUrl)
        .Field("useBundlesInEditor", &BundlesConfig::useBundlesInEditor)
        .Field("remoteBundlesDownloadAttempts", &BundlesConfig::remoteBundlesDownloadAttempts)
        .Field("fileUploader", &BundlesConfig::fileUploader)
        .Field("retryDownloadDelaySeconds", &BundlesConfig::retryDownloadDelaySeconds);
}

void BundlesConfigLink::Describe(TypeBuilder<BundlesConfigLink>& type) {
    type.Base<Link>().Attribute(LinkFolderAttribute{"Configs"});
}

} // namespace CorvexFramework::Core
