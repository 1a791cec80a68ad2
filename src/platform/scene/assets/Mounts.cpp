/*
 * Searches several sets of resources for one path. SearchOrder lists the places to look, and Load,
 * ReadFile and FindHolder each take the first that has what they want. Unmounted resources can be
 * set aside, which keeps their assets alive until UnloadAssets.
 */
#include "platform/scene/assets/Mounts.h"

#include "platform/base/Text.h"
#include "platform/scene/Engine.h"

namespace Platform {

Resources& Mounts::Mount(std::unique_ptr<AssetSource> source) {
    Resources& resources = *mounted.emplace_back(std::make_unique<Resources>());
    resources.AddSource(std::move(source));
    return resources;
}

void Mounts::Unmount(const Resources& resources, bool unloadAssets) {
    // The resources must be mounted here: for others the search gives the end of the list, which
    // must not be dereferenced.
    const auto slot = std::ranges::find(mounted, &resources, &std::unique_ptr<Resources>::get);
    std::unique_ptr<Resources> removed = std::move(*slot);
    mounted.erase(slot);
    if (!unloadAssets)
        unmounted.push_back(std::move(removed));
}

void Mounts::UnloadAssets() {
    for (const auto& resources : mounted)
        resources->UnloadAll();
    // Mounted resources stay and can load again; those set aside were kept just for their assets,
    // so they go altogether.
    unmounted.clear();
}

Ref<Object> Mounts::Load(const Resources& origin, const std::string& path, const Type& type) const {
    for (const Place& place : SearchOrder(&origin, path)) {
        if (const Ref<Object> asset = place.resources->Load(place.path, type))
            return asset;
    }
    return nullptr;
}

std::optional<std::string> Mounts::ReadFile(const Resources& origin,
                                            const std::string& file) const {
    for (const Place& place : SearchOrder(&origin, file)) {
        if (std::optional<std::string> bytes = place.resources->ReadFile(place.path))
            return bytes;
    }
    return std::nullopt;
}

Resources* Mounts::FindHolder(const std::string& path, const Type& type) const {
    for (const Place& place : SearchOrder(nullptr, path)) {
        if (place.resources->Exists(place.path, type))
            return place.resources;
    }
    return nullptr;
}

std::vector<Mounts::Place> Mounts::SearchOrder(const Resources* origin,
                                               const std::string& path) const {
    std::vector<Place> places{{&GetResources(), path}};
    if (origin == &GetResources())
        return places;
    for (const auto& resources : mounted) {
        // The origin goes to the front. With a first and a second mount and the second as origin,
        // the order is second, application, first; with no origin it is application, first,
        // second.
        places.insert(resources.get() == origin ? places.begin() : places.end(),
                      {resources.get(), Text::ToLower(path)});
    }
    return places;
}

} // namespace Platform
