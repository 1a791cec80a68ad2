#include "kernel/module/BehaviourModule.h"

namespace CorvexFramework::Core {

void BehaviourModule::Describe(TypeBuilder<BehaviourModule>& type) {
    type.Base<Component>().Base<ModuleBase>();
}

void BehaviourModule::Unload() {
    Owner().Destroy();
}

} // namespace CorvexFramework::Core
