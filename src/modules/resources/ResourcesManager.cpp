/*
 * Loads resources by path, by folder, or by the class that a settings file names. Load tries the
 * requested type first and, for the two general types, goes on to the classes with an importer.
 * LoadAll runs it over a folder and leaves out whatever did not load.
 */
#include "modules/resources/ResourcesManager.h"

#include "platform/scene/assets/TemplateExpander.h"

namespace CorvexFramework::ResourcesManager {
namespace {

/// The class that a settings file names; null for any other file.
const Type* SettingsClassAt(const std::string& path) {
    try {
        return GetTypes().Find(
            TemplateExpander(GetResources()).ExpandFile(path)["class"].AsString());
    } catch (const FormatError&) {
        // Only a FormatError means "not a settings file"; other exceptions reach the caller.
        return nullptr;
    }
}

} // namespace

void ResourcesManager::Describe(TypeBuilder<ResourcesManager>& type) {
    type.Base<Module>().Base<IResourcesManager>().Attribute(DefaultModuleAttribute());
}

Ref<Object> ResourcesManager::Load(const std::string& path, const Type& type) {
    Ref<Object> asset = GetResources().Load(path, type);
    // The comparison is exact: a request for a class derived from Asset gets just the attempt
    // above.
    if (type == TypeOf<Object>() || type == TypeOf<Asset>()) {
        for (const Type* format : GetTypes().All()) {
            // The first success ends the attempts, so the order of the registered types decides
            // between two importers that both accept the path.
            if (!asset && format->FindAttribute<Importer>())
                asset = GetResources().Load(path, *format);
        }
    }
    return asset;
}

std::vector<Ref<Object>> ResourcesManager::LoadAll(const std::string& folder, const Type& type) {
    std::vector<Ref<Object>> assets;
    for (const std::string& path : GetResources().List(folder)) {
        if (const Ref<Object> asset = Load(path, type))
            assets.push_back(asset);
    }
    return assets;
}

std::vector<Ref<Asset>> ResourcesManager::LoadAllSettings(const std::string& folder,
                                                          const Type& type) {
    std::vector<Ref<Asset>> assets;
    for (const std::string& path : GetResources().List(folder)) {
        const Type* named = SettingsClassAt(path);
        // Checked before loading, so that files of other classes are never loaded as assets here.
        if (!named || !named->Is(type))
            continue;
        if (const Ref<Asset> asset = GetResources().Load<Asset>(path))
            assets.push_back(asset);
    }
    return assets;
}

} // namespace CorvexFramework::ResourcesManager
