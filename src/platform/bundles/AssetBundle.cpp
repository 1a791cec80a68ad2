#include "platform/bundles/AssetBundle.h"

#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/bundles/ZipSource.h"
#include "platform/scene/assets/Mounts.h"

namespace Platform {

AssetBundle::AssetBundle(std::string name, std::unique_ptr<ZipSource> files)
    : name(std::move(name)), source(*files), resources(Service<Mounts>().Mount(std::move(files))) {}

Ref<Object> AssetBundle::LoadAsset(const std::string& assetPath, const Type& type) const {
    const std::string path = Text::ToLower(assetPath);
    if (!path.starts_with(ZipSource::Root))
        return nullptr;
    std::filesystem::path file = path.substr(ZipSource::Root.size());
    return resources.Load(file.replace_extension().generic_string(), type);
}

void AssetBundle::Unload(bool unloadAllLoadedAssets) {
    source.Close();
    Service<Mounts>().Unmount(resources, unloadAllLoadedAssets);
    auto& bundles = Service<AssetBundles>().bundles;
    bundles.erase(bundles.find(name));
}

AssetBundles::AssetBundles() {
    Engine::Current().At(FramePhase::Requests).Add(this, &AssetBundles::RunRequests);
}

Ref<AssetBundle> AssetBundles::LoadFromFile(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    try {
        if (!bundles.contains(name)) {
            bundles.emplace(name, std::unique_ptr<AssetBundle>(
                                      new AssetBundle(name, std::make_unique<ZipSource>(file))));
        }
    } catch (const FormatError& error) {
        Log::Warning("{} is no usable bundle: {}", file.string(), error.what());
    }
    return Find(name);
}

void AssetBundles::LoadFromFileAsync(std::filesystem::path file,
                                     Callback<Ref<AssetBundle>> onDone) {
    requests.push_back([=, this] { onDone(LoadFromFile(file)); });
}

void AssetBundles::LoadAssetAsync(Ref<AssetBundle> bundle, std::string assetPath, const Type& type,
                                  Callback<std::optional<Ref<Object>>> onDone) {
    requests.push_back([=, &type] {
        onDone(bundle ? std::optional(bundle->LoadAsset(assetPath, type)) : std::nullopt);
    });
}

Ref<AssetBundle> AssetBundles::Find(std::string_view name) const {
    const auto found = bundles.find(name);
    return found == bundles.end() ? nullptr : found->second.get();
}

void AssetBundles::UnloadAll(bool unloadAllLoadedAssets) {
    while (!bundles.empty())
        bundles.begin()->second->Unload(unloadAllLoadedAssets);
}

void AssetBundles::RunRequests() {
    for (const auto& request : std::exchange(requests, {}))
        Log::Guard(request);
}

} // namespace Platform
