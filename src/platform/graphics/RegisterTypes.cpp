#include "platform/graphics/RegisterTypes.h"

#include "platform/base/reflection/TypeRegistry.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Sprite.h"

namespace Platform {

void RegisterGraphicsTypes(TypeRegistry& types) {
    types.Add<Texture, Sprite, Material>();
}

} // namespace Platform
