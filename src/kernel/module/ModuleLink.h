#pragma once

#include "kernel/module/BehaviourModule.h"

namespace CorvexFramework::Core {

/// A module fresh from a factory. A plain one lives as long as `storage`; a component belongs to
/// the scene, and has none.
template <class T = IModule>
struct CreatedModule {
    Ref<T> module;
    std::unique_ptr<Object> storage;

    explicit operator bool() const { return static_cast<bool>(module); }

    template <class U>
    CreatedModule<U> As() && {
        return {module.template As<U>(), std::move(storage)};
    }
};

/// Names one module in data. Only the class is needed in a manifest's field, which knows its
/// interface; a link with nothing more may be given as just that name.
///
///     { "implementationType": "Shop", "interfaceType": "IShop",
///       "behaviourLink": "Modules/Shop", "configLink": "Configs/ShopConfig" }
class ModuleLink {
public:
    static void Describe(TypeBuilder<ModuleLink>& type);

    ModuleLink() = default;
    explicit ModuleLink(const Type& interface);
    ModuleLink(const Type& implementation, const Type& interface,
               BehaviourModuleLink behaviour = {}, ModuleConfigLink config = {});

    static ModuleLink Create(const Type& interface) { return ModuleLink(interface); }
    template <class T>
    static ModuleLink Create() {
        return Create(TypeOf<T>());
    }

    static ModuleLink Create(const Type& implementation, const Type& interface,
                             BehaviourModuleLink behaviour = {}, ModuleConfigLink config = {}) {
        return {implementation, interface, std::move(behaviour), std::move(config)};
    }
    template <class T>
    static ModuleLink Create(const Type& implementation, BehaviourModuleLink behaviour = {},
                             ModuleConfigLink config = {}) {
        return Create(implementation, TypeOf<T>(), std::move(behaviour), std::move(config));
    }

    /// Null for a name that no registered class has.
    const Type* ImplementationType() const;
    const Type* InterfaceType() const;
    bool HasImplementation() const { return ImplementationType() != nullptr; }
    const BehaviourModuleLink& BehaviourLink() const { return behaviourLink; }
    const ModuleConfigLink& ConfigLink() const { return configLink; }
    bool IsEmpty() const { return *this == ModuleLink(); }
    /// Whether the link names settings, and its class takes them.
    bool IsConfigurable() const;

    /// A new module that no container knows of: a copy of the template, if that carries the
    /// interface, or else an instance of the class.
    CreatedModule<> CreateModule(const Type* interface) const;
    CreatedModule<> CreateModule() const { return CreateModule(InterfaceType()); }
    template <class T>
    CreatedModule<T> CreateModule() const {
        return CreateModule(&TypeOf<T>()).template As<T>();
    }

    /// The running application's module for this link. It is forgotten at a restart.
    template <class T>
    Ref<T> GetModule() const {
        return FindModule().template As<T>();
    }

    /// For log lines: "Interface: IShop, Implementation: Shop, Config: ShopConfig".
    std::string ToString() const;

    /// The settings take no part.
    bool operator==(const ModuleLink& other) const;
    std::size_t GetHashCode() const;

private:
    friend class BaseModuleManifest;

    Ref<IModule> FindModule() const;

    std::string implementationType, interfaceType;
    BehaviourModuleLink behaviourLink;
    ModuleConfigLink configLink;
    mutable Ref<IModule> module;
    mutable Ref<IApp> foundIn;
};

} // namespace CorvexFramework::Core
