/*
 * Keeps the enabled environments in the Graphics service's list, in the order in which they were
 * enabled. Drawing takes the last entry, so disabling that one brings back the one before it; an
 * empty list gives the device a null atmosphere.
 */
#include "platform/graphics/Environment.h"

#include "platform/graphics/Graphics.h"

namespace Platform {

void Environment::Describe(TypeBuilder<Environment>& type) {
    type.Base<Component>()
        .Field("sunDirection", &Environment::sunDirection)
        .Field("sunColor", &Environment::sunColor)
        .Field("skyFill", &Environment::skyFill)
        .Field("groundFill", &Environment::groundFill)
        .Field("horizonColor", &Environment::horizonColor)
        .Field("zenithColor", &Environment::zenithColor)
        .Field("fogStart", &Environment::fogStart)
        .Field("fogEnd", &Environment::fogEnd);
}

void Environment::WhenEnabled() {
    Service<Graphics>().environments.push_back(this);
}

void Environment::WhenDisabled() {
    std::erase(Service<Graphics>().environments, this);
}

} // namespace Platform
