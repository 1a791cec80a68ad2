/*
 * Registers by name the fields of the bundle settings and of the notes on each link, and gives the
 * settings' link its folder. BootConfig holds such a link, and BundlesManager::Config follows it
 * to reach the settings.
 */
#include "kernel/bundles/BundlesConfig.h"

namespace CorvexFramework::Core {

// Names no base, because the notes are plain values stored inside BundlesConfig and not assets of
// their own.
void BundleLinkManifest::Describe(TypeBuilder<BundleLinkManifest>& type) {
    type.Field("link", &BundleLinkManifest::link)
        .Field("ownerAssetGUID", &BundleLinkManifest::ownerAssetGUID)
        .Field("showInfo", &BundleLinkManifest::showInfo)
        .Field("isBundleValid", &BundleLinkManifest::isBundleValid)
        .Field("assetChanged", &BundleLinkManifest::assetChanged)
        .Field("bundleCRC", &BundleLinkManifest::bundleCRC)
        .Field("assetMD5", &BundleLinkManifest::assetMD5);
}

void BundlesConfig::Describe(TypeBuilder<BundlesConfig>& type) {
    // The list of manifests is registered as one field, and its elements are described by
    // BundleLinkManifest::Describe.
    type.Base<Asset>()
        .Field("version", &BundlesConfig::version)
        .Field("remoteStorageUrl", &BundlesConfig::remoteStorageUrl)
        .Field("useBundlesInEditor", &BundlesConfig::useBundlesInEditor)
        .Field("remoteBundlesDownloadAttempts", &BundlesConfig::remoteBundlesDownloadAttempts)
        .Field("fileUploader", &BundlesConfig::fileUploader)
        .Field("retryDownloadDelaySeconds", &BundlesConfig::retryDownloadDelaySeconds)
        .Field("bundleLinkManifests", &BundlesConfig::bundleLinkManifests);
}

void BundlesConfigLink::Describe(TypeBuilder<BundlesConfigLink>& type) {
    type.Base<Link>().Attribute(LinkFolderAttribute{"Configs"});
}

} // namespace CorvexFramework::Core
