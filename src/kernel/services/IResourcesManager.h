#pragma once

#include "kernel/module/IModule.h"
#include "platform/scene/assets/Asset.h"

namespace CorvexFramework::Core {

/// Packaged assets, by path without extension. A missing one is empty, and no error.
class IResourcesManager : public virtual IModule {
public:
    static void Describe(TypeBuilder<IResourcesManager>& type) {
        type.Base<IModule>().Attribute(ModuleGroupAttribute{ModuleGroups::Core});
    }

    virtual Ref<Object> Load(const std::string& path, const Type& type) = 0;
    /// Every `type` at or below `folder`, in the order of their paths.
    virtual std::vector<Ref<Object>> LoadAll(const std::string& folder, const Type& type) = 0;

    /// Like LoadAll, but only settings assets: no picture, sound or template is read.
    virtual std::vector<Ref<Asset>> LoadAllSettings(const std::string& folder,
                                                    const Type& type) = 0;

    /// Without a `T`, the settings asset or the template at `path`.
    template <class T = Object>
    Ref<T> Load(const std::string& path) {
        return Load(path, TypeOf<T>()).template As<T>();
    }

    /// Replaces what `values` held.
    template <class T>
    void LoadAll(const std::string& folder, std::vector<Ref<T>>& values) {
        values.clear();
        for (const Ref<Object>& asset : LoadAll(folder, TypeOf<T>()))
            values.push_back(asset.As<T>());
    }

    /// Loads the asset to find out.
    template <class T>
    bool Exists(const std::string& path) {
        return static_cast<bool>(Load<T>(path));
    }

    /// These two load at once, and return a resolved promise.
    template <class T>
    IPromise<Ref<T>> LoadAsync(const std::string& path) {
        return Promise<Ref<T>>::Resolved(Load<T>(path));
    }

    template <class T>
    IPromise<std::vector<Ref<T>>> LoadAllAsync(const std::string& path) {
        std::vector<Ref<T>> values;
        LoadAll(path, values);
        return Promise<std::vector<Ref<T>>>::Resolved(std::move(values));
    }
};

} // namespace CorvexFramework::Core
