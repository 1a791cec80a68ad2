#pragma once

#include "kernel/module/Module.h"
#include "platform/scene/Component.h"

namespace CorvexFramework::Core {

/// A module that is a component, on a scene object that survives scene changes.
class BehaviourModule : public Component, public ModuleBase {
public:
    static void Describe(TypeBuilder<BehaviourModule>& type);

    IPromise<> Init() final { return ModuleBase::Init(); }
    void SetUp(IApp& container) final { ModuleBase::SetUp(container); }
    /// Destroys the module's scene object.
    void Unload() override;
};

struct BehaviourModuleLink : LinkTo<BehaviourModule> {
    using LinkTo::LinkTo;
};

} // namespace CorvexFramework::Core
