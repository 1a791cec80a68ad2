/*
 * Registers the scene link type and reduces its path to a bare name: "Scenes/Main.scene" reads as
 * "Main".
 */
#include "kernel/boot/SceneLink.h"

#include "foundation/utilities/ExtentionMethods.h"

namespace CorvexFramework::Core {

void SceneLink::Describe(TypeBuilder<SceneLink>& type) {
    type.Base<Link>();
}

std::string SceneLink::ToString() const {
    return ExtentionMethods::RemoveExtention(GetName());
}

} // namespace CorvexFramework::Core
