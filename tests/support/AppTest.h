#pragma once

#include "kernel/boot/AppBoot.h"
#include "support/EngineTest.h"

namespace Testing {

using namespace CorvexFramework;

/// Boots a real application from a list of modules:
///
///     Boot({Use<ITimer, CoroutineTimer>(), Use<IShop, Shop>("Configs/ShopConfig")});
///     Get<IShop>()->Buy("Hat");
///
/// A core module that the list leaves out costs only a warning.
class AppTest : public virtual EngineTest {
protected:
    AppTest();

    /// Registers the two types, and links them with the settings and the template at those paths.
    template <class Interface, class Implementation>
    static ModuleLink Use(std::string config = Link::NullPath,
                          std::string behaviour = Link::NullPath) {
        GetTypes().Add<Interface, Implementation>();
        return ModuleLink::Create<Interface>(TypeOf<Implementation>(),
                                             BehaviourModuleLink(std::move(behaviour)),
                                             ModuleConfigLink(std::move(config)));
    }

    /// Modules that start at once are up when this returns; step until App::Initialized for the
    /// others. Call it again after RestartEngine for the device's next run.
    Ref<IBoot> Boot(const std::vector<ModuleLink>& modules);

    /// Just the boot settings and the manifest, for a test with a boot object of its own.
    void WriteBootAssets(const std::vector<ModuleLink>& modules);

    /// `T` is an interface or a module's class.
    template <class T>
    static Ref<T> Get() {
        return App::Core()->GetModule<T>();
    }
};

} // namespace Testing
