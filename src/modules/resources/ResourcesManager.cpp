#include "modules/resources/ResourcesManager.h"

namespace CorvexFramework::ResourcesManager {

void ResourcesManager::Describe(TypeBuilder<ResourcesManager>& type) {
    type.Base<Module>().Base<IResourcesManager>().Attribute(DefaultModuleAttribute());
}

Ref<Object> ResourcesManager::Load(const std::string& path, const Type& type) {
    Ref<Object> asset = GetResources().Load(path, type);
    if (type == TypeOf<Object>() || type == TypeOf<Asset>()) {
        for (const Type* format : GetTypes().All()) {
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

} // namespace CorvexFramework::ResourcesManager
