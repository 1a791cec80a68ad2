/*
 * Declares typed links to assets in bundles, each only a pairing of an asset class with the link
 * class itself. The asset class becomes ValueType, whose lowercased name begins the bundle's name;
 * the link class becomes OwnType, whose folder, if it has one, comes next. A Sprite link tagged
 * "Icons" thus names a bundle that starts with "sprite" and ends with "-icons". Loading and
 * caching come from BundleLinkTo.
 */
#pragma once

#include "foundation/links/AssetLinks.h"
#include "kernel/boot/BootConfig.h"
#include "kernel/bundles/BundleLinkTo.h"
#include "kernel/module/BehaviourModule.h"

// Only code that makes a link to a sound or a picture has to stand on audio or graphics.
namespace CorvexFramework::Core {

struct AudioClipBundleLink : BundleLinkTo<AudioClip, AudioClipBundleLink> {
    using BundleLinkTo::BundleLinkTo;
};

struct BehaviourModuleBundleLink : BundleLinkTo<BehaviourModule, BehaviourModuleBundleLink> {
    using BundleLinkTo::BundleLinkTo;
};

struct BootConfigBundleLink : BundleLinkTo<BootConfig, BootConfigBundleLink> {
    using BundleLinkTo::BundleLinkTo;
};

struct GlobalConfigBundleLink : BundleLinkTo<GlobalConfig, GlobalConfigBundleLink> {
    using BundleLinkTo::BundleLinkTo;
};

struct MaterialBundleLink : BundleLinkTo<Material, MaterialBundleLink> {
    using BundleLinkTo::BundleLinkTo;
};

struct ModuleConfigBundleLink : BundleLinkTo<ModuleConfig, ModuleConfigBundleLink> {
    using BundleLinkTo::BundleLinkTo;
};

// The value type is the base class, so its name, and not "ModuleManifest", begins the bundle's
// name.
struct ModuleManifestBundleLink : BundleLinkTo<BaseModuleManifest, ModuleManifestBundleLink> {
    using BundleLinkTo::BundleLinkTo;
};

struct SceneObjectBundleLink : BundleLinkTo<SceneObject, SceneObjectBundleLink> {
    using BundleLinkTo::BundleLinkTo;
};

struct SpriteBundleLink : BundleLinkTo<Sprite, SpriteBundleLink> {
    using BundleLinkTo::BundleLinkTo;
};

struct TextureBundleLink : BundleLinkTo<Texture, TextureBundleLink> {
    using BundleLinkTo::BundleLinkTo;
};

} // namespace CorvexFramework::Core
