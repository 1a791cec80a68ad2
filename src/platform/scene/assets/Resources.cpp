/*
 * Finds files by path in a stack of sources, turns them into objects and keeps those objects. Load
 * relies on LoadFile, which answers from the cache or reads the file and records the result, and
 * then narrows a template to the component wanted.
 */
#include "platform/scene/assets/Resources.h"

#include "platform/scene/Component.h"
#include "platform/scene/assets/SceneReader.h"

#include <set>

namespace Platform {

void Resources::AddSource(std::unique_ptr<AssetSource> source) {
    // Searches run from the front, so the source added last wins.
    sources.insert(sources.begin(), std::move(source));
}

Ref<Object> Resources::Load(const std::string& path, const Type& type) {
    Object* object = LoadFile(path, type);
    if (!object || type.IsInstance(*object))
        return object;
    // A template may be asked for by the type of one of its components; another object of the
    // wrong type gives an empty result.
    const auto* root = dynamic_cast<SceneObject*>(object);
    return root ? root->GetComponent(type) : nullptr;
}

Object* Resources::LoadFile(const std::string& path, const Type& type) {
    const Importer* importer = type.FindAttribute<Importer>();
    // Second half of the cache key. Each imported class has its own entry, while everything read
    // as JSON shares the null one, so a template asked for as a SceneObject and then as a
    // component is read once.
    const Type* importedAs = importer ? &type : nullptr;
    for (auto [entry, end] = loaded.equal_range(path); entry != end; ++entry) {
        // A broken file has an entry with a null object, so it is neither read nor logged again
        // until it is unloaded.
        if (entry->second.importedAs == importedAs)
            return entry->second.object.get();
    }
    std::optional<AssetFile> file = FindFile(path, type);
    if (!file)
        return nullptr;

    // Listed before it is read, so that assets can refer to each other.
    std::unique_ptr<Object>& slot = loaded.emplace(path, Loaded{importedAs})->second.object;
    if (!importer) {
        // The slot stays valid while nested loads add entries, since a multimap does not move its
        // elements.
        SceneReader(*this, path).ReadAsset(slot);
        return slot.get();
    }
    try {
        if (const std::optional<std::string> meta = ReadFile(path + ".meta"))
            file->meta = Json::Parse(*meta);
        std::unique_ptr<Asset> asset = importer->import(*file);
        asset->SetPath(path);
        slot = std::move(asset);
    } catch (const std::exception& error) {
        Log::Error("{}: {}", file->name, error.what());
    }
    return slot.get();
}

std::optional<AssetFile> Resources::FindFile(const std::string& path, const Type& type) const {
    static const std::vector<std::string> json{".json"};
    const Importer* importer = type.FindAttribute<Importer>();
    for (const auto& source : sources) {
        // Every extension is tried in one source before the next, so a .csv in an upper source
        // wins over a .txt in a lower one.
        for (const std::string& extension : importer ? importer->extensions : json) {
            if (std::optional<std::string> bytes = source->Read(path + extension))
                return AssetFile{path + extension, std::move(*bytes)};
        }
    }
    return std::nullopt;
}

std::vector<std::string> Resources::List(const std::string& folder) const {
    // The set sorts the paths and merges equal ones: Coin.png and Coin.json give a single Coin.
    std::set<std::string> paths;
    for (const auto& source : sources) {
        for (const std::string& file : source->List(folder))
            paths.insert(std::filesystem::path(file).replace_extension().generic_string());
    }
    return {paths.begin(), paths.end()};
}

std::optional<std::string> Resources::ReadFile(const std::string& file) const {
    for (const auto& source : sources) {
        if (std::optional<std::string> bytes = source->Read(file))
            return bytes;
    }
    return std::nullopt;
}

bool Resources::Exists(const std::string& path, const Type& type) const {
    return FindFile(path, type).has_value();
}

void Resources::Unload(const std::string& path) {
    loaded.erase(path);
}

void Resources::UnloadAll() {
    loaded.clear();
}

} // namespace Platform
