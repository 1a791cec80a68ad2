#include "kernel/module/ModuleFactory.h"

namespace CorvexFramework::Core {

namespace {

/// Throws when the class cannot be constructed, or is no module.
CreatedModule<> Construct(const Type& type) {
    if (type.Is<BehaviourModule>() && type.CanCreate()) {
        const Ref<SceneObject> object = SceneObject::Create(type.Name());
        object->KeepAcrossScenes();
        return {object->AddComponent(type).As<IModule>(), nullptr};
    }
    std::unique_ptr<Object> object = type.CreateObject();
    const Ref<IModule> module = dynamic_cast<IModule*>(object.get());
    if (!module)
        throw InvalidCastError(fmt::format("{} is not a module", type.Name()));
    return {module, std::move(object)};
}

CreatedModule<> Configure(CreatedModule<> created, const ModuleConfigLink& config) {
    const Ref<ModuleBase> module = created.module.As<ModuleBase>();
    if (module && RuntimeModuleFactory::IsConfigurable(&module->GetType()))
        module->SetConfig(config);
    return created;
}

const Type* AcceptedInterface(const Field& field) {
    const auto* filter = field.attributes.Find<LinkInterfaceFilterAttribute>();
    return filter ? &filter->interfaceType() : nullptr;
}

} // namespace

bool RuntimeModuleFactory::IsConfigurable(const Type* moduleType) {
    return moduleType && moduleType->FindAttribute<ConfigurableAttribute>();
}

const Type* RuntimeModuleFactory::FindDefaultModuleImplementation(const Type& interface) {
    for (const Type* type : GetTypes().All()) {
        if (type->Is(interface) && type->FindAttribute<DefaultModuleAttribute>())
            return type;
    }
    return nullptr;
}

CreatedModule<> RuntimeModuleFactory::CreateModule(const Type& interface) const {
    return CreateAnyImplementation(interface, {});
}

CreatedModule<> RuntimeModuleFactory::CreateModule(const ModuleLink& moduleLink) const {
    CreatedModule<> created;
    if (const Type* implementation = moduleLink.ImplementationType())
        Log::Guard(
            [&] { created = Configure(Construct(*implementation), moduleLink.ConfigLink()); });
    else if (const Type* interface = moduleLink.InterfaceType())
        created = CreateAnyImplementation(*interface, moduleLink.ConfigLink());
    return created;
}

CreatedModule<> RuntimeModuleFactory::CreateAnyImplementation(
    const Type& interface, const ModuleConfigLink& config) const {
    if (CreatedModule<> behaviour = FindBehaviourImplementation(interface))
        return Configure(std::move(behaviour), config);
    return FindPureImplementation(interface, config);
}

CreatedModule<> RuntimeModuleFactory::FindBehaviourImplementation(const Type& interface) const {
    for (const Type* type : GetTypes().All()) {
        if (type->Is(interface) && type->Is<Component>() && type->CanCreate())
            return CreateModule(ModuleLink(*type, interface));
    }
    return {};
}

CreatedModule<> RuntimeModuleFactory::FindPureImplementation(const Type& interface,
                                                             const ModuleConfigLink& config) const {
    for (const Type* type : GetTypes().All()) {
        if (!type->Is(interface) || type->Is<Component>() || !type->CanCreate())
            continue;
        try {
            return Configure(Construct(*type), config);
        } catch (const std::exception&) {
            // Nobody asked for this class by name, so the next one will do as well.
        }
    }
    return {};
}

void BaseModuleManifest::Describe(TypeBuilder<BaseModuleManifest>& type) {
    type.Base<Asset>().Base<IModuleFactory>();
}

CreatedModule<> BaseModuleManifest::CreateModule(const Type& interface) const {
    return CreateModule(FindModuleLink(interface));
}

CreatedModule<> BaseModuleManifest::CreateModule(const ModuleLink& moduleLink) const {
    CreatedModule<> created = moduleLink.CreateModule();
    if (!created)
        created = RuntimeModuleFactory().CreateModule(moduleLink);
    if (!created)
        Log::Error("Cannot find any implementation of type <b>{}</b>!", moduleLink.ToString());
    return created;
}

std::vector<ModuleLink> BaseModuleManifest::GetModuleLinks() const {
    std::vector<ModuleLink> links;
    for (ModuleField& each : GetModuleFields())
        links.push_back(std::move(each.link));
    return links;
}

std::vector<BaseModuleManifest::ModuleField> BaseModuleManifest::GetModuleFields() const {
    std::vector<ModuleField> fields;
    void* self = const_cast<void*>(AddressOf(*this));
    for (const Field& field : GetType().Fields()) {
        if (field.type() != TypeOf<ModuleLink>())
            continue;
        ModuleLink link = *static_cast<const ModuleLink*>(field.address(self));
        if (const Type* accepted = AcceptedInterface(field); accepted && link.interfaceType.empty())
            link.interfaceType = accepted->FullName();
        if (link.HasImplementation())
            fields.push_back({std::move(link), &field});
    }
    return fields;
}

ModuleLink BaseModuleManifest::FindModuleLink(const Type& interface) const {
    for (const auto& [link, field] : GetModuleFields()) {
        if (AcceptedInterface(*field) == &interface)
            return link;
    }
    return {};
}

void ModuleManifestLink::Describe(TypeBuilder<ModuleManifestLink>& type) {
    type.Base<Link>().Attribute(LinkFolderAttribute{"Configs"});
}

} // namespace CorvexFramework::Core
