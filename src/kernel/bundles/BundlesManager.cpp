/*
 * Loads bundles and their assets from the device's data folder, and updates those bundles when the
 * module starts. Dependencies are read from a manifest that itself lies in a bundle. The
 * asynchronous path waits for them before it opens a bundle, while the synchronous path opens the
 * bundle first. Both share the platform's table of loaded bundles and one LoaderState, which holds
 * the asynchronous promises and the manifest. Unloading has to clear the matching promise as well,
 * or later callers would be handed the old result.
 */
#include "kernel/bundles/BundlesManager.h"

#include "foundation/promises/Dispatcher.h"
#include "kernel/boot/BootConfig.h"
#include "kernel/bundles/BundlesUpdate.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/bundles/AssetBundleManifest.h"
#include "platform/device/Device.h"

namespace CorvexFramework::Core {
namespace {

using BundlePromise = Promise<Ref<AssetBundle>>;

// Within the data folder this gives "Bundles/Bundles", the same path as BundleManifestPath.
constexpr const char* ManifestBundleName = "Bundles";

/// The platform keeps the table of loaded bundles, so only these remain.
struct LoaderState {
    // Settled loads stay here beside pending ones, so being in the map does not mean that a bundle
    // is still loading.
    std::map<std::string, IPromise<Ref<AssetBundle>>> loadingAsyncBundles;
    Ref<AssetBundleManifest> manifest;
};

auto& AsyncLoads() {
    return Service<LoaderState>().loadingAsyncBundles;
}

Ref<AssetBundle> FindLoaded(const std::string& bundleName) {
    return Service<AssetBundles>().Find(bundleName);
}

// Joins the name unchecked. Call BundleExists before opening the result, as both ways of loading
// do.
std::filesystem::path FileOf(const std::string& bundleName) {
    return BundlesManager::PathToBundlesFolder() / bundleName;
}

FileNotFoundError BundleNotFound(const std::string& bundleName) {
    return FileNotFoundError(fmt::format("Bundle file '{}' not found inside '{}'", bundleName,
                                         FileOf(bundleName).string()));
}

Ref<AssetBundle> LoadBundleFile(const std::string& bundleName) {
    // The table comes first, so a loaded bundle is returned even if its file has since gone.
    if (const Ref<AssetBundle> bundle = FindLoaded(bundleName))
        return bundle;
    if (BundlesManager::BundleExists(bundleName))
        return Service<AssetBundles>().LoadFromFile(FileOf(bundleName));
    Log::Exception(BundleNotFound(bundleName));
    return nullptr;
}

/// Throws FileNotFoundError when there is no manifest.
std::vector<std::string> DependenciesOf(const std::string& bundleName) {
    // A reference to the shared slot: a successful load is kept until UnloadAll, and after a
    // failure the slot stays empty and the next call tries again.
    Ref<AssetBundleManifest>& manifest = Service<LoaderState>().manifest;
    if (!manifest) {
        manifest = BundlesManager::LoadAsset<AssetBundleManifest>(
            LoadBundleFile(ManifestBundleName), AssetBundleManifest::PathInBundle);
    }
    if (!manifest) {
        throw FileNotFoundError("Cannot load Asset Bundle Manifest! Should be here: " +
                                FileOf(ManifestBundleName).string());
    }
    return manifest->GetAllDependencies(bundleName);
}

void LoadBundleFileAsync(const std::string& bundleName, const BundlePromise& promise) {
    // The name and the promise are captured by copy, since the callback can run after this call
    // returns. An existing file that yields no bundle is rejected with the same error as a missing
    // one.
    Service<AssetBundles>().LoadFromFileAsync(FileOf(bundleName), [=](Ref<AssetBundle> bundle) {
        if (bundle)
            promise.Resolve(bundle);
        else
            promise.Reject(BundleNotFound(bundleName));
    });
}

void LoadAfterDependencies(const std::string& bundleName,
                           const std::vector<std::string>& dependencies,
                           const BundlePromise& promise) {
    // Serves both a cycle and a failed dependency, whose own error is not passed on.
    const InvalidOperationError unresolved("Cannot resolve dependencies for bundle with name " +
                                           bundleName);
    // Bundles on a cycle would wait for each other for ever.
    if (std::ranges::find(dependencies, bundleName) != dependencies.end())
        return promise.Reject(unresolved);

    std::vector<IBasePromise> loads;
    // Going through the public function lets bundles with a common dependency share one load of
    // it.
    for (const std::string& dependency : dependencies)
        loads.push_back(BundlesManager::GetAssetBundleWithDepencenciesAsync(dependency));
    Promise<>::All(loads).Then([=] { LoadBundleFileAsync(bundleName, promise); },
                               [=](const Exception&) { promise.Reject(unresolved); });
}

void StartLoading(const std::string& bundleName, const BundlePromise& promise) {
    // Comes before the manifest is read, so that a missing bundle is reported as such even when
    // the manifest is missing too.
    if (!BundlesManager::BundleExists(bundleName))
        return promise.Reject(BundleNotFound(bundleName));

    std::vector<std::string> dependencies;
    try {
        // The manifest is read synchronously, and its exception becomes a rejection, because
        // callers listen only to the promise.
        dependencies = DependenciesOf(bundleName);
    } catch (const FileNotFoundError& noManifest) {
        return promise.Reject(noManifest);
    }
    // Asked after the manifest is read, which may just have loaded this very bundle if "Bundles"
    // was requested.
    if (const Ref<AssetBundle> bundle = FindLoaded(bundleName))
        promise.Resolve(bundle);
    else
        LoadAfterDependencies(bundleName, dependencies, promise);
}

} // namespace

AssetNotFoundError::AssetNotFoundError(std::string_view assetPath, std::string_view bundleName)
    : NotFoundError(fmt::format("Asset with path {} inside bundle with name {} nout found",
                                assetPath, bundleName)) {}

void BundlesManager::Describe(TypeBuilder<BundlesManager>& type) {
    type.Base<Module>().Base<IBundlesManager>().Attribute(DependsOn<IBundleStorage>());
}

// Defined here because BundlesUpdate is incomplete in the header, and destroying a unique_ptr to
// it needs the full type.
BundlesManager::BundlesManager() = default;
BundlesManager::~BundlesManager() = default;

IPromise<> BundlesManager::GetInitPromise() {
    Log::Info("bundles init");
    const auto promise = Promise<>::Create();
    // A missing storage also ends up here, as a rejected promise, and start-up still completes.
    DownloadMissingBundles(GetApp().GetModule<IBundleStorage>()).Always([promise] {
        promise.Resolve();
    });
    return promise;
}

IPromise<> BundlesManager::DownloadMissingBundles(Ref<IBundleStorage> storage,
                                                  Callback<std::int64_t, std::int64_t> progress) {
    if (!storage)
        return Promise<>::Rejected(ArgumentNullError("storage"));
    // The reference is to the update and not to its slot in the vector, so it stays valid when the
    // vector grows.
    BundlesUpdate& update = *updates.emplace_back(std::make_unique<BundlesUpdate>(
        storage, GetApp().GetModule<ITimer>(), std::move(progress)));
    const IPromise<> result = update.Start();
    // It settles from within its own calls, and so is let go in the dispatcher's next run.
    const auto forget = [this, settled = &update] {
        // The pointer only serves as a key for comparison and is not followed.
        std::erase_if(updates, [settled](const auto& each) { return each.get() == settled; });
    };
    result.Always(this, [this, forget] { Dispatcher::RunOnMainThread({this, forget}); });
    return result;
}

Ref<BundlesConfig> BundlesManager::Config() {
    return BootConfig::Main().bundlesConfig.Value();
}

std::string BundlesManager::GetBundleName(const BundleLink& link) {
    const std::string name = GetBundleName(link.LinkType(), link.ValueType());
    // The tag goes last: "sprite-ui" with the tag "Icons" becomes "sprite-ui-icons".
    return link.BundleTag().empty() ? name : name + '-' + Text::ToLower(link.BundleTag());
}

std::string BundlesManager::GetBundleName(const Type* linkType, const Type& valueType) {
    const std::string name = Text::ToLower(valueType.Name());
    const std::string folder = linkType ? Link::GetLinkFolder(*linkType) : "";
    // A Sprite in the folder "UI" gives "sprite-ui"; with no link type or no folder it is just
    // "sprite".
    return folder.empty() ? name : name + '-' + ToBundleNameFormat(folder);
}

std::string BundlesManager::ToBundleNameFormat(std::string_view path) {
    return Text::ToLower(Link(std::string(path)).ToString());
}

std::string BundlesManager::LinkPathToFilePath(std::string_view shortLinkPath, const Type&) {
    // Case is kept, so "UI/Ok.png" becomes "Assets/UI/Ok.png"; BundleLink::AssetPathInBundle
    // lowers it afterwards.
    return fmt::format("Assets/{}", shortLinkPath);
}

bool BundlesManager::IsValidBundleName(std::string_view bundleName) {
    // Case is ignored for the index, since on some file systems "Storage-Index.json" is the same
    // file.
    return Files::StaysInside(bundleName) && !Text::Contains(bundleName, "/") &&
           !Text::EqualsIgnoreCase(bundleName, BundleStorageIndexFileName);
}

std::filesystem::path BundlesManager::PathToBundlesFolder() {
    return Service<Device>().DataFolder() / "Bundles";
}

std::vector<std::filesystem::path> BundlesManager::GetAllBundleFiles() {
    std::vector<std::filesystem::path> files;
    for (const std::string& name : FolderSource(PathToBundlesFolder()).List("")) {
        if (!name.ends_with(".meta"))
            files.push_back(FileOf(name));
    }
    std::ranges::sort(files);
    return files;
}

bool BundlesManager::BundleExists(const std::string& bundleName) {
    // With an error code, a path that cannot be examined counts as absent instead of throwing.
    std::error_code unreachable;
    return IsValidBundleName(bundleName) &&
           std::filesystem::is_regular_file(FileOf(bundleName), unreachable);
}

Ref<AssetBundle> BundlesManager::GetAssetBundleWithDepencencies(const std::string& bundleName) {
    if (const Ref<AssetBundle> bundle = FindLoaded(bundleName))
        return bundle;
    // A synchronous call cannot wait for the pending load, and opening the file here would load it
    // a second time.
    if (IsLoadingBundleAsync(bundleName)) {
        Log::Error(
            "Bundle {} is already loading asynchronously. Wait for "
            "'BundleLink.IsLoadingBundle == false'",
            bundleName);
        return nullptr;
    }
    const Ref<AssetBundle> bundle = LoadBundleFile(bundleName);
    if (!bundle) {
        Log::Error("Cannot load asset bundle with name '{}'", bundleName);
        return nullptr;
    }
    // The bundle is already in the table by now, so a cycle ends at the first check above. A
    // dependency that cannot be loaded is logged, but the bundle is still returned.
    for (const std::string& dependency : DependenciesOf(bundleName))
        GetAssetBundleWithDepencencies(dependency);
    return bundle;
}

IPromise<Ref<AssetBundle>> BundlesManager::GetAssetBundleWithDepencenciesAsync(
    const std::string& bundleName) {
    if (const auto earlier = AsyncLoads().find(bundleName); earlier != AsyncLoads().end()) {
        bool unloadedSince = false;
        // The callback writes to a local, so only a settled promise is asked. A resolved one whose
        // bundle has been unloaded yields an empty reference and is replaced; a rejected one does
        // not run the callback and is returned again.
        if (!earlier->second.IsPending())
            earlier->second.Done([&](const Ref<AssetBundle>& bundle) { unloadedSince = !bundle; });
        if (!unloadedSince)
            return earlier->second;
    }
    const auto promise = BundlePromise::Create();
    // Stored before loading starts, so that a dependency leading back to this name finds the
    // promise and does not begin another load.
    AsyncLoads()[bundleName] = promise;
    StartLoading(bundleName, promise);
    return promise;
}

bool BundlesManager::IsLoadingBundleAsync(const std::string& bundleName) {
    const auto load = AsyncLoads().find(bundleName);
    return load != AsyncLoads().end() && load->second.IsPending();
}

void BundlesManager::UndloadBundle(const std::string& bundleName, bool unloadAllLoadedAssets) {
    if (const Ref<AssetBundle> bundle = FindLoaded(bundleName))
        bundle->Unload(unloadAllLoadedAssets);
    // A pending load keeps its entry, so that its callers still share it; a settled one goes, and
    // the next request starts afresh. Dependencies stay loaded.
    if (!IsLoadingBundleAsync(bundleName))
        AsyncLoads().erase(bundleName);
}

void BundlesManager::UnloadAll(bool unloadAllObjects) {
    // Forgets the manifest too, so it is read again from a newly loaded bundle. Pending loads are
    // forgotten here, not cancelled.
    Service<LoaderState>() = {};
    Service<AssetBundles>().UnloadAll(unloadAllObjects);
}

IPromise<Ref<Object>> BundlesManager::LoadAssetAsync(const Ref<AssetBundle>& bundle,
                                                     const std::string& assetPath,
                                                     const Type& type) {
    const auto promise = Promise<Ref<Object>>::Create();
    const AssetNotFoundError notFound(assetPath, bundle ? bundle->Name() : "");
    const bool isComponent = IsComponentType(type);
    // No value at all means that the bundle is gone, whereas an empty reference means a missing
    // asset. The type is captured by reference and so must outlive the load.
    const auto settle = [=, &type](const std::optional<Ref<Object>>& asset) {
        if (!asset || (isComponent && !*asset))
            promise.Reject(notFound);
        else if (isComponent)
            promise.Resolve(asset->As<SceneObject>()->GetComponent(type));
        else
            promise.Resolve(*asset);
    };
    // A component is not an asset by itself, so its template is loaded and the component is then
    // taken from it.
    Service<AssetBundles>().LoadAssetAsync(bundle, assetPath,
                                           isComponent ? TypeOf<SceneObject>() : type, settle);
    return promise;
}

bool BundlesManager::IsComponentType(const Type& type) {
    return type.Is<Component>();
}

} // namespace CorvexFramework::Core
