#pragma once

#include "platform/graphics/pictures/Texture.h"

namespace Platform {

enum class BlendMode { Opaque, Alpha, Additive };

/// How a model's surface is drawn. The tint and the texture multiply the model's own colours.
class Material final : public Asset {
public:
    static void Describe(TypeBuilder<Material>& type);

    Color tint;
    /// Replaces the model's own.
    Ref<Texture> texture;
    bool unlit = false;
    bool fog = true;
    BlendMode blend = BlendMode::Opaque;
};

} // namespace Platform
