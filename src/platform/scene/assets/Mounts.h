#pragma once

#include "platform/scene/assets/Resources.h"

namespace Platform {

/// Resources that come and go beside the application's own: those of bundles. Their files are named
/// in lower case. Reach it as `Service<Mounts>()`.
///
/// What a mounted file names is looked for beside it, then in the application, then in the other
/// mounts. The application's own files never depend on a mount.
class Mounts {
public:
    Resources& Mount(std::unique_ptr<AssetSource> source);
    /// Unless `unloadAssets`, what was loaded from it lives on until the engine ends.
    void Unmount(const Resources& resources, bool unloadAssets);
    /// Frees the assets of every mount, present or past.
    void UnloadAssets();

    /// The asset that a file of `origin` means by `path`.
    Ref<Object> Load(const Resources& origin, const std::string& path, const Type& type) const;
    /// The bytes that a file of `origin` means by `file`.
    std::optional<std::string> ReadFile(const Resources& origin, const std::string& file) const;

    /// The application's resources when they have that asset, else the earliest mount that has it,
    /// else null.
    Resources* FindHolder(const std::string& path, const Type& type) const;

private:
    struct Place {
        Resources* resources;
        std::string path;
    };

    /// With no origin, everywhere.
    std::vector<Place> SearchOrder(const Resources* origin, const std::string& path) const;

    std::vector<std::unique_ptr<Resources>> mounted, unmounted;
};

} // namespace Platform
