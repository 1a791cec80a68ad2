#include "kernel/module/ModuleLink.h"

#include "kernel/App.h"
#include "kernel/module/ModuleFactory.h"

namespace CorvexFramework::Core {

void ModuleLink::Describe(TypeBuilder<ModuleLink>& type) {
    type.Field("implementationType", &ModuleLink::implementationType)
        .Field("interfaceType", &ModuleLink::interfaceType)
        .Field("behaviourLink", &ModuleLink::behaviourLink)
        .Field("configLink", &ModuleLink::configLink)
        .Shorthand("implementationType");
}

ModuleLink::ModuleLink(const Type& interface) : interfaceType(interface.FullName()) {}

ModuleLink::ModuleLink(const Type& implementation, const Type& interface,
                       BehaviourModuleLink behaviour, ModuleConfigLink config)
    : implementationType(implementation.FullName()),
      interfaceType(interface.FullName()),
      behaviourLink(std::move(behaviour)),
      configLink(std::move(config)) {}

const Type* ModuleLink::ImplementationType() const {
    return GetTypes().Find(implementationType);
}

const Type* ModuleLink::InterfaceType() const {
    return GetTypes().Find(interfaceType);
}

bool ModuleLink::IsConfigurable() const {
    return configLink.HasValue() && RuntimeModuleFactory::IsConfigurable(ImplementationType());
}

CreatedModule<> ModuleLink::CreateModule(const Type* interface) const {
    const Ref<BehaviourModule> behaviour = behaviourLink.Value();
    if (!behaviour || !interface || !behaviour->Owner().GetComponent(*interface))
        return RuntimeModuleFactory().CreateModule(*this);

    const Ref<SceneObject> copy = behaviour->Owner().Clone();
    copy->KeepAcrossScenes();
    const Ref<Component> component = copy->GetComponent(*interface);
    if (const auto configurable = component.As<ModuleBase>(); configurable && IsConfigurable())
        configurable->SetConfig(configLink);
    return {component.As<IModule>(), nullptr};
}

Ref<IModule> ModuleLink::FindModule() const {
    const Ref<IApp> app = App::Core();
    if (!module || !app || foundIn != app) {
        module = app ? app->GetModule<IModule>(*this) : nullptr;
        foundIn = app;
    }
    return module;
}

std::string ModuleLink::ToString() const {
    std::string text;
    if (const Type* interface = InterfaceType())
        text += "Interface: " + interface->Name();
    if (const Type* implementation = ImplementationType())
        text += ", Implementation: " + implementation->Name();
    if (configLink.Value())
        text += ", Config: " + configLink.Value()->Name();
    if (behaviourLink.Value())
        text += ", Behaviour: " + behaviourLink.Value()->Owner().Name();
    return text.empty() ? "empty" : text;
}

bool ModuleLink::operator==(const ModuleLink& other) const {
    return behaviourLink == other.behaviourLink && interfaceType == other.interfaceType &&
           implementationType == other.implementationType;
}

std::size_t ModuleLink::GetHashCode() const {
    return std::hash<std::string>()(
        fmt::format("{}|{}|{}", implementationType, interfaceType, behaviourLink.GetPath()));
}

} // namespace CorvexFramework::Core
