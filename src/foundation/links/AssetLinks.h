#pragma once

#include "foundation/links/Link.h"

// Only code that asks such a link for its value has to stand on graphics or audio.
namespace Platform {
class AudioClip;
class Material;
class Sprite;
class Texture;
} // namespace Platform

namespace CorvexFramework::Core {

struct AudioClipLink : LinkTo<AudioClip> {
    using LinkTo::LinkTo;
};

struct MaterialLink : LinkTo<Material> {
    using LinkTo::LinkTo;
};

struct SpriteLink : LinkTo<Sprite> {
    using LinkTo::LinkTo;
};

struct TextureLink : LinkTo<Texture> {
    using LinkTo::LinkTo;
};

} // namespace CorvexFramework::Core
