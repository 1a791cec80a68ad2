#pragma once

#include "foundation/promises/Promise.h"
#include "platform/base/reflection/Reflection.h"

namespace CorvexFramework::Core {

class IApp;
class ModuleLink;

/// A service of the application, reached through an interface that extends this one.
class IModule : public virtual Object {
public:
    static void Describe(TypeBuilder<IModule>&) {}

    /// Starts the module at the first call; later calls return the same promise.
    virtual IPromise<> Init() = 0;
    /// Called when the application restarts.
    virtual void Unload() = 0;
    /// One link for each interface that must be up before Init; empty where the manifest has none.
    virtual std::vector<ModuleLink> GetDependencies() const = 0;
    /// Called once, before any of the module's dependencies is created.
    virtual void SetUp(IApp& app) = 0;
};

/// The attribute that names the heading under which tools list a service interface.
struct ModuleGroupAttribute {
    std::string GroupId;
};

namespace ModuleGroups {
inline constexpr char Core[] = "Core Modules";
inline constexpr char Custom[] = "Custom Modules";
} // namespace ModuleGroups

} // namespace CorvexFramework::Core
