#pragma once

#include "kernel/module/Module.h"
#include "kernel/services/IResourcesManager.h"

namespace CorvexFramework::ResourcesManager {

/// The engine's resources as a service. Asked for any Object or Asset, it also finds pictures,
/// sounds and the like, by trying each registered class that has a file format of its own.
class ResourcesManager final : public Module, public IResourcesManager {
public:
    static void Describe(TypeBuilder<ResourcesManager>& type);

    using IResourcesManager::Load;
    using IResourcesManager::LoadAll;

    Ref<Object> Load(const std::string& path, const Type& type) override;
    std::vector<Ref<Object>> LoadAll(const std::string& folder, const Type& type) override;
    std::vector<Ref<Asset>> LoadAllSettings(const std::string& folder, const Type& type) override;
};

} // namespace CorvexFramework::ResourcesManager
