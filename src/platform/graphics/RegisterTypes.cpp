/*
 * Adds the graphics types to a registry in one call. Renderer has a description too but is not
 * added here: its Draw is pure virtual, so no object can be made of it alone.
 */
#include "platform/graphics/RegisterTypes.h"

#include "platform/base/reflection/TypeRegistry.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Environment.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/effects/BlobShadow.h"
#include "platform/graphics/effects/ParticleSystem.h"
#include "platform/graphics/effects/TrailRenderer.h"
#include "platform/graphics/models/ModelRenderer.h"
#include "platform/graphics/pictures/Sprite.h"
#include "platform/graphics/text/WorldText.h"

namespace Platform {

void RegisterGraphicsTypes(TypeRegistry& types) {
    types.Add<Texture, Sprite, Material, Model>();
    types.Add<Camera, Environment, ModelRenderer, BoneAttachment>();
    types.Add<BlobShadow, ParticleSystem, TrailRenderer, WorldText>();
}

} // namespace Platform
