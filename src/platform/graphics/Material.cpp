/*
 * Describes a material's settings by name, on top of what its Asset base describes.
 */
#include "platform/graphics/Material.h"

namespace Platform {

void Material::Describe(TypeBuilder<Material>& type) {
    type.Base<Asset>()
        .Field("tint", &Material::tint)
        .Field("texture", &Material::texture)
        .Field("unlit", &Material::unlit)
        .Field("fog", &Material::fog)
        .Field("blend", &Material::blend);
}

} // namespace Platform
