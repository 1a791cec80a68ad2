/*
 * Turns the name of a scene link into a scene name without its extension.
 */
#include "kernel/SceneLink.h"

namespace CorvexFramework::Core {

void SceneLink::Describe(TypeBuilder<SceneLink>& type) {
    type.Base<Link>();
}

std::string SceneLink::ToString() const {
    const std::string name = GetName();
    // Without a dot, rfind gives npos and the whole name stays; "Level.1.unity" becomes "Level.1".
    return name.substr(0, name.rfind('.'));
}

} // namespace CorvexFramework::Core
