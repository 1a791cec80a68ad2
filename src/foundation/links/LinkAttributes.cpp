/*
 * Names the base template of a generated link class: with the link name "Link", an asset type
 * gives "LinkTo" and an interface "LinkToInterface".
 */
#include "foundation/links/LinkAttributes.h"

#include "platform/scene/Component.h"

namespace CorvexFramework::Core {

std::string BaseGenerateLinkAttribute::GetLinkTypeName(const Type& targetType) const {
    const bool isInterface = !targetType.CanCreate() && !targetType.Is<Asset>() &&
                             !targetType.Is<Component>() && !targetType.Is<SceneObject>();
    return GetLinkName() + (isInterface ? "ToInterface" : "To");
}

} // namespace CorvexFramework::Core
