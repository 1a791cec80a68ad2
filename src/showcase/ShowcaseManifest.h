#pragma once

#include "game/app/ModuleManifest.h"

namespace Vaultrix::Showcase {

/// The game's modules, and after them those that the game leaves off.
class ShowcaseManifest final : public Playfab::ModuleManifest {
public:
    static void Describe(TypeBuilder<ShowcaseManifest>& type);

private:
    CorvexFramework::Core::ModuleLink sound, pointerEvents, viewFactory, configs, leaderboards,
        facebookProfile, facebook, bundleStorage, bundles, promo;
};

} // namespace Vaultrix::Showcase
