/*
 * Turns a click into a ChangeSkin event, and a NewSkinEvent into a picture and a count. The click
 * itself changes neither: the old hat stays until something answers with OnSetNewSkin.
 */
#include "game/ui/widgets/ChangeSkinBtn.h"

#include "game/audio/AudioManager.h"

namespace Vaultrix::Scripts {

void ChangeSkinBtn::Describe(TypeBuilder<ChangeSkinBtn>& type) {
    type.Base<Component>()
        .Field("m_SkinImg", &ChangeSkinBtn::m_SkinImg)
        .Field("m_StatusLabel", &ChangeSkinBtn::m_StatusLabel)
        .Field("m_NewSkinSfxCollection", &ChangeSkinBtn::m_NewSkinSfxCollection)
        .Method("OnClick", &ChangeSkinBtn::OnClick);
}

void ChangeSkinBtn::OnClick() {
    OnChangeSkin.Invoke(this, Event(EventType::ChangeSkin));
    AudioManager::PlayUi(m_NewSkinSfxCollection);
}

void ChangeSkinBtn::OnSetNewSkin(const Event& event) {
    const auto& skin = event.As<NewSkinEvent>();
    m_SkinImg->SetTexture(skin.Icon);
    // A Status of 2 and 5 reads "2/5".
    m_StatusLabel->SetText(fmt::format("{}/{}", skin.Status[0], skin.Status[1]));
}

} // namespace Vaultrix::Scripts
