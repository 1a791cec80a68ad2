#pragma once

#include "foundation/promises/MapResult.h"
#include "kernel/module/Module.h"
#include "kernel/services/cloud/IBundleStorage.h"
#include "platform/bundles/AssetBundle.h"

namespace CorvexFramework::Core {

class BundleLink;
class BundlesConfig;
class BundlesUpdate;

struct AssetNotFoundError : NotFoundError {
    AssetNotFoundError(std::string_view assetPath, std::string_view bundleName);
};

/// Its static operations load bundles from the device, whether or not a manifest names it. As a
/// module, it first brings those bundles up to date; a failure there does not fail the module.
class BundlesManager : public Module, public virtual IBundlesManager {
public:
    static constexpr const char* BundleStorageIndexFileName = "storage-index.json";
    /// The bundle that holds the dependency manifest, from the data folder.
    static constexpr const char* BundleManifestPath = "Bundles/Bundles";

    static void Describe(TypeBuilder<BundlesManager>& type);

    BundlesManager();
    ~BundlesManager() override;

    /// Downloads what differs from the local index, which it rewrites after each bundle. `progress`
    /// hears the bytes so far and the bytes in all, and the promise their ratio.
    IPromise<> DownloadMissingBundles(Ref<IBundleStorage> storage,
                                      Callback<std::int64_t, std::int64_t> progress = {});

    /// The settings that the boot settings name.
    static Ref<BundlesConfig> Config();

    static std::string GetBundleName(const BundleLink& link);
    /// `linkType` may be null.
    static std::string GetBundleName(const Type* linkType, const Type& valueType);
    static std::string ToBundleNameFormat(std::string_view path);
    static std::string LinkPathToFilePath(std::string_view shortLinkPath, const Type& type);
    /// One plain file name, and not that of the index.
    static bool IsValidBundleName(std::string_view bundleName);

    static std::filesystem::path PathToBundlesFolder();
    /// Where an authoring tool puts the bundles that it builds.
    static std::string GetRelativeBundlesDestinationFolder() { return "Assets/Bundles"; }
    /// Sorted, and without ".meta" files.
    static std::vector<std::filesystem::path> GetAllBundleFiles();
    static bool BundleExists(const std::string& bundleName);

    /// Empty, after a logged error, for a bundle that is missing, damaged or being loaded
    /// asynchronously. Throws FileNotFoundError when the dependency manifest is missing.
    static Ref<AssetBundle> GetAssetBundleWithDepencencies(const std::string& bundleName);
    /// One promise for each name, even a rejected one, until the bundle is unloaded. A missing
    /// manifest and a cycle of dependencies reject it.
    static IPromise<Ref<AssetBundle>> GetAssetBundleWithDepencenciesAsync(
        const std::string& bundleName);
    static bool IsLoadingBundleAsync(const std::string& bundleName);

    /// Also forgets an asynchronous load that failed.
    static void UndloadBundle(const std::string& bundleName, bool unloadAllLoadedAssets);
    static void UnloadAll(bool unloadAllObjects);

    /// For a component class, that component of a template. Empty when anything is missing.
    template <class T>
    static Ref<T> LoadAsset(const Ref<AssetBundle>& bundle, const std::string& assetPath) {
        return bundle ? bundle->LoadAsset(assetPath, TypeOf<T>()).template As<T>() : nullptr;
    }

    /// Rejects with AssetNotFoundError when the bundle is gone, or a component's template is
    /// missing. Any other missing asset is an empty result.
    template <class T>
    static IPromise<Ref<T>> LoadAssetAsync(const Ref<AssetBundle>& bundle,
                                           const std::string& assetPath) {
        return MapResult<Ref<T>>(LoadAssetAsync(bundle, assetPath, TypeOf<T>()),
                                 [](const Ref<Object>& asset) { return asset.As<T>(); });
    }
    static IPromise<Ref<Object>> LoadAssetAsync(const Ref<AssetBundle>& bundle,
                                                const std::string& assetPath, const Type& type);

    static bool IsComponentType(const Type& type);

protected:
    IPromise<> GetInitPromise() override;

private:
    /// Held here until they settle, so that they stop when the module ends.
    std::vector<std::unique_ptr<BundlesUpdate>> updates;
};

} // namespace CorvexFramework::Core
