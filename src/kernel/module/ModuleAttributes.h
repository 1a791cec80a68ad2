#pragma once

#include "platform/base/reflection/Reflection.h"

namespace CorvexFramework::Core {

/// Interfaces that are created and initialised, in this order, before the module's own Init.
struct DependsOnModulesAttribute {
    std::vector<LazyType> dependencies;
};

/// Interfaces that the module uses without waiting for them.
struct UsesModuleAttribute {
    std::vector<LazyType> dependencies;
};

/// Only a module with this attribute is given the settings that its link names.
struct ConfigurableAttribute {
    LazyType configType;
};

/// The implementation to pick for an interface when a manifest names none.
struct DefaultModuleAttribute {};

/// A manifest should not give this module a template.
struct DisallowCustomModuleBehavioursAttribute {};

template <class... Interfaces>
DependsOnModulesAttribute DependsOn() {
    return {{&TypeOf<Interfaces>...}};
}

template <class... Interfaces>
UsesModuleAttribute Uses() {
    return {{&TypeOf<Interfaces>...}};
}

template <class Config>
ConfigurableAttribute Configurable() {
    return {&TypeOf<Config>};
}

} // namespace CorvexFramework::Core
