/*
 * Turns a hat's name into a loaded model and icon and passes both to the subscribed handlers. One
 * shared Wardrobe holds the folders, the handlers and the last model, so a Dresser has to be
 * constructed, which sets the folders, before SetSkin is called.
 */
#include "game/economy/Dresser.h"

#include "platform/graphics/pictures/Texture.h"
#include "platform/scene/assets/Resources.h"

namespace Vaultrix::Scripts {

namespace {

struct Wardrobe {
    EventHandlers OnNewSkin;
    std::string m_ModePath, m_TextureePath;
    Ref<SceneObject> CurrentSkin;
};

} // namespace

Dresser::Dresser(std::string pathToModels, std::string pathToTextures) {
    Wardrobe& wardrobe = Service<Wardrobe>();
    wardrobe.m_ModePath = std::move(pathToModels);
    wardrobe.m_TextureePath = std::move(pathToTextures);
}

void Dresser::SetSkin(const std::optional<SkinInfo>& info) {
    if (!info)
        return;
    Wardrobe& wardrobe = Service<Wardrobe>();
    const auto model = GetResources().Load<SceneObject>(wardrobe.m_ModePath + info->Hat);
    const auto icon = GetResources().Load<Texture>(wardrobe.m_TextureePath + info->Hat);
    // Both must load before anything is stored, so handlers never get a model without its icon.
    if (!model || !icon)
        return;
    // Stored before the event, so a handler that calls CurrentSkin() already gets the new model.
    wardrobe.CurrentSkin = model;
    wardrobe.OnNewSkin.Invoke(nullptr, NewSkinEvent(EventType::OnSetNewSkin, model, icon,
                                                    {info->CurrentSkin, info->SkinsAvailable}));
}

void Dresser::Subscribe(EventHandler handler) {
    Service<Wardrobe>().OnNewSkin.Add(std::move(handler));
}

Ref<SceneObject> Dresser::CurrentSkin() {
    return Service<Wardrobe>().CurrentSkin;
}

} // namespace Vaultrix::Scripts
