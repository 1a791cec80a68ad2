#pragma once

#include "kernel/module/IModule.h"

namespace CorvexFramework::Core {

class IBoot;
class ICoroutineManager;
class ILocalizationManager;
class INetworkManager;
class IResourcesManager;
class ISerializator;
class IServerTime;
class ITimer;
class IWindowsManager;

/// The application container as its modules see it. A lookup that finds nothing gives an empty
/// handle, and the caller goes on without that service.
class IApp : public virtual Object {
public:
    /// Resolves when every module of the manifest has initialised or failed.
    virtual IPromise<> Ready() const = 0;
    virtual Ref<IBoot> Boot() const = 0;

    /// These log an error while their module is not registered; see GetCachedModule.
    virtual Ref<ISerializator> Serializator() = 0;
    virtual Ref<IResourcesManager> ResourcesManager() = 0;
    virtual Ref<ILocalizationManager> Local() = 0;
    virtual Ref<IServerTime> ServerTime() = 0;
    virtual Ref<INetworkManager> Net() = 0;
    virtual Ref<ICoroutineManager> Coroutine() = 0;
    virtual Ref<ITimer> Timer() = 0;
    virtual Ref<IWindowsManager> WindowsManager() = 0;

    /// Creates, registers and initialises a module after its dependencies, once for each pair of
    /// implementation and interface.
    virtual IPromise<Ref<IModule>> CreateModule(const ModuleLink& moduleLink) = 0;

    /// The first registered module that is a `T`, initialised or not. Logs nothing.
    template <class T>
    Ref<T> GetModule() const {
        return FindModule(TypeOf<T>()).template As<T>();
    }

    template <class T>
    Ref<T> GetModule(const ModuleLink& moduleLink) const {
        return FindModule(moduleLink).template As<T>();
    }

    /// Fills an empty `cachedModule` with GetModule, and logs an error when there is none.
    template <class T>
    Ref<T> GetCachedModule(Ref<T>& cachedModule) const {
        if (!cachedModule)
            cachedModule = ExpectModule(TypeOf<T>()).template As<T>();
        return cachedModule;
    }

    /// The manifest's link for an interface; empty, after a warning, when it has none.
    virtual ModuleLink GetModuleLink(const Type& type) const = 0;

    template <class T>
    auto GetModuleLink() const {
        return GetModuleLink(TypeOf<T>());
    }

protected:
    virtual Ref<IModule> FindModule(const Type& type) const = 0;
    virtual Ref<IModule> FindModule(const ModuleLink& moduleLink) const = 0;
    virtual Ref<IModule> ExpectModule(const Type& type) const = 0;
};

} // namespace CorvexFramework::Core
