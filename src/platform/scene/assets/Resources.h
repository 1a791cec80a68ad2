#pragma once

#include "platform/scene/assets/Asset.h"
#include "platform/scene/assets/AssetSource.h"

#include <map>

namespace Platform {

/// Loads assets by path without extension, and owns them. docs/assets.md describes the files.
class Resources {
public:
    /// Its files lie over those of the sources added before.
    void AddSource(std::unique_ptr<AssetSource> source);

    /// The asset at `path`, loaded at the first call. `T` is an asset class, SceneObject for a
    /// template, or a component class or interface for that component of a template. Empty when
    /// there is no such asset, and for a broken one, which is logged once.
    template <class T>
    Ref<T> Load(const std::string& path) {
        return Load(path, TypeOf<T>()).template As<T>();
    }
    Ref<Object> Load(const std::string& path, const Type& type);

    /// Every `T` at or below `folder`, in the order of their paths.
    template <class T>
    std::vector<Ref<T>> LoadAll(const std::string& folder) {
        std::vector<Ref<T>> assets;
        for (const std::string& path : List(folder)) {
            if (const Ref<T> asset = Load<T>(path))
                assets.push_back(asset);
        }
        return assets;
    }

    /// The paths of everything at or below `folder`, sorted, without extensions.
    std::vector<std::string> List(const std::string& folder) const;

    /// The bytes of a file named with its extension, from the topmost source that has it.
    std::optional<std::string> ReadFile(const std::string& file) const;

    /// Whether there is a file at `path` from which a `type` would be loaded, sound or not.
    bool Exists(const std::string& path, const Type& type) const;

    /// Frees what was loaded from `path`. Handles to it become empty, and Load reads it anew.
    void Unload(const std::string& path);
    void UnloadAll();

private:
    struct Loaded {
        /// A picture and a template may share a path. Null for a JSON file.
        const Type* importedAs;
        /// Null for a broken file.
        std::unique_ptr<Object> object;
    };

    std::optional<AssetFile> FindFile(const std::string& path, const Type& type) const;
    Object* LoadFile(const std::string& path, const Type& type);

    std::vector<std::unique_ptr<AssetSource>> sources;
    std::multimap<std::string, Loaded> loaded;
};

} // namespace Platform
