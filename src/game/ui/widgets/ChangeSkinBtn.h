#pragma once

#include "game/audio/AudioCollection.h"
#include "game/common/Events.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace Vaultrix::Scripts {

/// Shows the hat that is worn and its place among those owned, and asks for another.
class ChangeSkinBtn final : public Component {
public:
    static void Describe(TypeBuilder<ChangeSkinBtn>& type);

    void OnClick();
    /// Takes a NewSkinEvent.
    void OnSetNewSkin(const Event& event);

    EventHandlers OnChangeSkin;

private:
    Ref<RawImage> m_SkinImg;
    Ref<Label> m_StatusLabel;
    Ref<AudioCollection> m_NewSkinSfxCollection;
};

} // namespace Vaultrix::Scripts
