#pragma once

#include "game/ui/BaseWnd.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace Vaultrix::Scripts {

/// The switches for sound and music. Each takes effect, and is saved, at once.
class SettingsMenu final : public BaseWnd {
public:
    static void Describe(TypeBuilder<SettingsMenu>& type);

    WndType GetWndType() const override { return WndType::Settings; }
    void OnMusicClick();
    void OnSoundClick();

private:
    void WhenCreated() override;

    void ShowButtons();
    void ShowButton(Image& image, Label& caption, bool on) const;

    Ref<Sprite> m_ActiveButtonImg, m_NotActiveButtonImg;
    Ref<Image> m_SoundButtonImg, m_MusicButtonImg;
    Ref<Label> m_SoundButtonText, m_MusicButtonText;
    bool m_MusicActive = false, m_SoundActive = false;
};

} // namespace Vaultrix::Scripts
