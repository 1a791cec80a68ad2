#pragma once

#include "platform/scene/Engine.h"

namespace Platform {

class ZipSource;

/// A loaded archive of assets; docs/assets.md describes the file. While it is loaded, the world can
/// load its scenes by name.
class AssetBundle final : public virtual Object {
public:
    /// That of its file.
    const std::string& Name() const { return name; }

    /// As Resources::Load, for a path such as "assets/sprites/coin.png", in any letter case.
    Ref<Object> LoadAsset(const std::string& assetPath, const Type& type) const;

    /// Ends this bundle at once. The assets loaded from it end too, or else last as the engine
    /// does.
    void Unload(bool unloadAllLoadedAssets);

private:
    friend class AssetBundles;

    AssetBundle(std::string name, std::unique_ptr<ZipSource> files);

    std::string name;
    // The engine's mounts own both.
    ZipSource& source;
    Resources& resources;
};

/// Owns the loaded bundles. Reach it as `Service<AssetBundles>()`.
class AssetBundles : public virtual Object {
public:
    AssetBundles();

    /// The bundle of that file's name, loaded now unless it is already. Empty, after a warning that
    /// says why, when the file cannot be used.
    Ref<AssetBundle> LoadFromFile(const std::filesystem::path& file);

    /// These two do their work, and call back, at the start of the next frame.
    void LoadFromFileAsync(std::filesystem::path file, Callback<Ref<AssetBundle>> onDone);
    /// `onDone` hears none when the bundle has been unloaded by then.
    void LoadAssetAsync(Ref<AssetBundle> bundle, std::string assetPath, const Type& type,
                        Callback<std::optional<Ref<Object>>> onDone);

    /// Empty unless it is loaded.
    Ref<AssetBundle> Find(std::string_view name) const;
    void UnloadAll(bool unloadAllLoadedAssets);

private:
    friend class AssetBundle;

    void RunRequests();

    std::map<std::string, std::unique_ptr<AssetBundle>, std::less<>> bundles;
    std::vector<std::function<void()>> requests;
};

} // namespace Platform
