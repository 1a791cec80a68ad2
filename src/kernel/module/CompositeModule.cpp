#include "kernel/module/CompositeModule.h"

namespace CorvexFramework::Core {

void CompositeModule::Describe(TypeBuilder<CompositeModule>& type) {
    type.Base<BehaviourModule>();
}

void CompositeModule::OnSetUp(IApp& container) {
    subModules = Owner().GetComponentsInChildren<IModule>();
    std::erase(subModules, Ref<IModule>(this));
    for (const Ref<IModule>& child : subModules)
        child->SetUp(container);
}

IPromise<> CompositeModule::GetInitPromise() {
    const auto allDone = Promise<>::Create();
    InitFrom(0, allDone);
    return allDone;
}

void CompositeModule::InitFrom(std::size_t index, Promise<> allDone) {
    if (index >= subModules.size())
        return allDone.Resolve();

    const IPromise<> child = subModules[index]->Init();
    child.Done(this, [this, index] { OnSubModuleInitialized(*subModules[index]); });
    child.Always(this, [this, index, allDone] { InitFrom(index + 1, allDone); });
}

} // namespace CorvexFramework::Core
