#pragma once

#include "foundation/links/LinkAttributes.h"
#include "kernel/module/ModuleLink.h"

namespace CorvexFramework::Core {

/// Tells the container which modules there are, and makes them.
class IModuleFactory : public virtual Object {
public:
    static void Describe(TypeBuilder<IModuleFactory>&) {}

    /// These give an empty result when nothing can be made.
    virtual CreatedModule<> CreateModule(const Type& interface) const = 0;
    virtual CreatedModule<> CreateModule(const ModuleLink& moduleLink) const = 0;
    template <class T>
    CreatedModule<T> CreateModule() const {
        return CreateModule(TypeOf<T>()).template As<T>();
    }

    /// In the order of creation.
    virtual std::vector<ModuleLink> GetModuleLinks() const = 0;
};

/// Makes modules from their registered classes: a component on a new object, any other by itself.
class RuntimeModuleFactory final : public IModuleFactory {
public:
    static bool IsConfigurable(const Type* moduleType);
    /// The first registered implementation that is marked as the default; null when none is.
    static const Type* FindDefaultModuleImplementation(const Type& interface);

    using IModuleFactory::CreateModule;
    CreatedModule<> CreateModule(const Type& interface) const override;
    CreatedModule<> CreateModule(const ModuleLink& moduleLink) const override;
    std::vector<ModuleLink> GetModuleLinks() const override { return {}; }

    /// Of the first component class that implements the interface, or else the first plain one.
    CreatedModule<> CreateAnyImplementation(const Type& interface,
                                            const ModuleConfigLink& config) const;
    CreatedModule<> FindBehaviourImplementation(const Type& interface) const;
    CreatedModule<> FindPureImplementation(const Type& interface,
                                           const ModuleConfigLink& config) const;
};

/// The settings asset that names an application's modules. A subclass describes one ModuleLink
/// field for each service, in the order of creation:
///
///     type.Base<BaseModuleManifest>().Field("timer", &Manifest::timer, Accepts<ITimer>());
class BaseModuleManifest : public Asset, public IModuleFactory {
public:
    struct ModuleField {
        ModuleLink link;
        const Field* field;
    };

    static void Describe(TypeBuilder<BaseModuleManifest>& type);

    using IModuleFactory::CreateModule;
    CreatedModule<> CreateModule(const Type& interface) const override;
    CreatedModule<> CreateModule(const ModuleLink& moduleLink) const override;
    std::vector<ModuleLink> GetModuleLinks() const override;

    /// Leaves out the fields that name no registered class.
    std::vector<ModuleField> GetModuleFields() const;

    /// The link in the field that accepts this interface; empty when there is none.
    ModuleLink FindModuleLink(const Type& interface) const;
    template <class T>
    ModuleLink FindModuleLink() const {
        return FindModuleLink(TypeOf<T>());
    }

protected:
    template <class Interface>
    static LinkInterfaceFilterAttribute Accepts() {
        return {&TypeOf<Interface>};
    }
};

struct ModuleManifestLink : LinkTo<BaseModuleManifest> {
    using LinkTo::LinkTo;
    static void Describe(TypeBuilder<ModuleManifestLink>& type);
};

} // namespace CorvexFramework::Core
