#include "kernel/module/Module.h"

#include "kernel/module/ModuleLink.h"
#include "platform/base/Log.h"

namespace CorvexFramework::Core {

namespace {

template <class Attribute>
std::vector<const Type*> ListedIn(const Type* moduleType) {
    std::vector<const Type*> types;
    if (const Attribute* attribute =
            moduleType ? moduleType->FindAttribute<Attribute>() : nullptr) {
        for (const LazyType type : attribute->dependencies)
            types.push_back(&type());
    }
    return types;
}

} // namespace

void ModuleBase::Describe(TypeBuilder<ModuleBase>& type) {
    type.Base<IModule>();
}

std::vector<const Type*> ModuleBase::GetDependenciesForType(const Type* moduleType) {
    return ListedIn<DependsOnModulesAttribute>(moduleType);
}

std::vector<const Type*> ModuleBase::GetOtherUsedModules(const Type* moduleType) {
    return ListedIn<UsesModuleAttribute>(moduleType);
}

IPromise<> ModuleBase::Init() {
    if (!initPromise) {
        initPromise = GetInitPromise();
        initPromise.Done(this, &ModuleBase::OnInit);
    }
    return initPromise;
}

std::vector<ModuleLink> ModuleBase::GetDependencies() const {
    std::vector<ModuleLink> links;
    for (const Type* type : GetDependenciesForType(&GetType()))
        links.push_back(app->GetModuleLink(*type));
    return links;
}

void ModuleBase::SetUp(IApp& container) {
    app = &container;
    OnSetUp(container);
}

bool ModuleBase::Initialized() const {
    return initPromise && initPromise.CurrentState() == PromiseState::Resolved;
}

IPromise<> ModuleBase::GetInitPromise() {
    return Promise<>::Resolved();
}

Ref<ModuleConfig> ModuleBase::LinkedConfig() const {
    return configLink.Value();
}

void Module::Describe(TypeBuilder<Module>& type) {
    type.Base<ModuleBase>();
}

bool Module::LogsEnabled() const {
    const Ref<ModuleConfig> config = GetModuleConfig<ModuleConfig>();
    return config ? config->enableDebugLog : EnableDebugLog();
}

void Module::Log(std::string_view message) const {
    if (LogsEnabled())
        Log::Info(message);
}

void Module::LogWarning(std::string_view message) const {
    if (LogsEnabled())
        Log::Warning(message);
}

void Module::LogError(std::string_view message) const {
    if (LogsEnabled())
        Log::Error(message);
}

void DummyModule::Describe(TypeBuilder<DummyModule>& type) {
    type.Base<IModule>();
}

IPromise<> DummyModule::Init() {
    Log::Warning("Module {} not implemented!", GetType().Name());
    return InitModule();
}

std::vector<ModuleLink> DummyModule::GetDependencies() const {
    return {};
}

IPromise<> DummyModule::InitModule() {
    return Promise<>::Resolved();
}

} // namespace CorvexFramework::Core
