#pragma once

#include "game/common/Events.h"

namespace Vaultrix::Scripts {

struct SkinInfo {
    std::string Hat;
    /// Its position among the hats owned, counted from 1.
    int CurrentSkin = 0;
    int SkinsAvailable = 0;

    bool operator==(const SkinInfo&) const = default;
};

/// Loads a hat's model and icon, and announces them to all who show the hat.
class Dresser {
public:
    /// The folders, each ending in "/", count for the whole class.
    Dresser(std::string pathToModels, std::string pathToTextures);

    /// Raises OnSetNewSkin. Nothing changes for a hat whose model or icon is missing.
    static void SetSkin(const std::optional<SkinInfo>& info);
    static void Subscribe(EventHandler handler);
    /// The template of the hat loaded last.
    static Ref<SceneObject> CurrentSkin();
};

} // namespace Vaultrix::Scripts
