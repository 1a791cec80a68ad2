#pragma once

#include "kernel/IApp.h"
#include "kernel/module/ModuleAttributes.h"
#include "kernel/module/ModuleConfig.h"

namespace CorvexFramework::Core {

/// What plain and component modules have in common. A module has a constructor without arguments
/// and declares the rest in its description:
///
///     type.Base<Module>().Base<IShop>()
///         .Attribute(DependsOn<ITimer, ISerializator>())
///         .Attribute(Configurable<ShopConfig>());
class ModuleBase : public virtual IModule {
public:
    static void Describe(TypeBuilder<ModuleBase>& type);

    /// The interfaces of the class's DependsOn attribute, its own or an inherited one.
    static std::vector<const Type*> GetDependenciesForType(const Type* moduleType);
    static std::vector<const Type*> GetOtherUsedModules(const Type* moduleType);

    IPromise<> Init() override;
    void Unload() override {}
    std::vector<ModuleLink> GetDependencies() const override;
    void SetUp(IApp& container) override;

    bool Initialized() const;
    /// Absent before Init.
    IPromise<> InitPromise() const { return initPromise; }

    /// There from OnSetUp on. Empty when the link names none, or settings of another class.
    template <class T>
    Ref<T> GetModuleConfig() const {
        return LinkedConfig().template As<T>();
    }
    /// The same, or else the defaults of `T`.
    template <class T>
    const T& GetModuleConfigOrDefault() const {
        const Ref<T> config = GetModuleConfig<T>();
        return config ? *config : Service<T>();
    }
    void SetConfig(ModuleConfigLink link) { configLink = std::move(link); }

protected:
    /// The container, from OnSetUp on.
    IApp& GetApp() const { return *app; }

    /// Only the modules created before this one exist yet.
    virtual void OnSetUp(IApp& /*app*/) {}
    /// The start-up work, run when the dependencies are up. Fail by rejecting; do not throw.
    virtual IPromise<> GetInitPromise();
    /// When that promise has resolved.
    virtual void OnInit() {}

private:
    Ref<ModuleConfig> LinkedConfig() const;

    IPromise<> initPromise;
    Ref<IApp> app;
    ModuleConfigLink configLink;
};

/// A module that is a plain object, owned by the container.
class Module : public ModuleBase {
public:
    static void Describe(TypeBuilder<Module>& type);

    /// The settings' `enableDebugLog` or, without settings, EnableDebugLog.
    bool LogsEnabled() const;

protected:
    virtual bool EnableDebugLog() const { return false; }

    /// These write only while LogsEnabled. The ungated log is `Platform::Log`.
    void Log(std::string_view message) const;
    void LogWarning(std::string_view message) const;
    void LogError(std::string_view message) const;
};

/// A stand-in for a link whose service is not written yet. It offers no interface.
class DummyModule : public virtual IModule {
public:
    static void Describe(TypeBuilder<DummyModule>& type);

    IPromise<> Init() override;
    void Unload() override {}
    std::vector<ModuleLink> GetDependencies() const override;
    void SetUp(IApp&) override {}

    IPromise<> InitModule();
};

} // namespace CorvexFramework::Core
