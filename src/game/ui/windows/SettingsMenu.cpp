/*
 * Keeps two switches in step with the saved settings. WhenCreated copies both flags from SaveLoad
 * and draws them; a click flips the copy, writes it back, redraws and then tells AudioManager. The
 * save is read just that once, so a value changed there by other code does not show in a menu that
 * already exists.
 */
#include "game/ui/windows/SettingsMenu.h"

#include "game/audio/AudioManager.h"
#include "game/economy/SaveLoad.h"
#include "game/ui/Texts.h"

namespace Vaultrix::Scripts {

void SettingsMenu::Describe(TypeBuilder<SettingsMenu>& type) {
    type.Base<BaseWnd>()
        .Field("m_ActiveButtonImg", &SettingsMenu::m_ActiveButtonImg)
        .Field("m_NotActiveButtonImg", &SettingsMenu::m_NotActiveButtonImg)
        .Field("m_SoundButtonImg", &SettingsMenu::m_SoundButtonImg)
        .Field("m_MusicButtonImg", &SettingsMenu::m_MusicButtonImg)
        .Field("m_SoundButtonText", &SettingsMenu::m_SoundButtonText)
        .Field("m_MusicButtonText", &SettingsMenu::m_MusicButtonText)
        .Method("OnMusicClick", &SettingsMenu::OnMusicClick)
        .Method("OnSoundClick", &SettingsMenu::OnSoundClick);
}

void SettingsMenu::WhenCreated() {
    m_MusicActive = SaveLoad::Instance().MusicActive.Get();
    m_SoundActive = SaveLoad::Instance().SoundActive.Get();
    ShowButtons();
}

void SettingsMenu::OnMusicClick() {
    m_MusicActive = !m_MusicActive;
    SaveLoad::Instance().MusicActive.Set(m_MusicActive);
    ShowButtons();
    // Audio is given the new state and not a request to toggle, so it cannot drift out of step
    // with the switch.
    AudioManager::Instance()->PlayMusic(m_MusicActive);
}

void SettingsMenu::OnSoundClick() {
    m_SoundActive = !m_SoundActive;
    SaveLoad::Instance().SoundActive.Set(m_SoundActive);
    ShowButtons();
    AudioManager::Instance()->PlaySounds(m_SoundActive);
}

void SettingsMenu::ShowButtons() {
    ShowButton(*m_SoundButtonImg, *m_SoundButtonText, m_SoundActive);
    ShowButton(*m_MusicButtonImg, *m_MusicButtonText, m_MusicActive);
}

void SettingsMenu::ShowButton(Image& image, Label& caption, bool on) const {
    // Both switches share one pair of sprites, so a new look for one changes the other too.
    image.SetSprite(on ? m_ActiveButtonImg : m_NotActiveButtonImg);
    caption.SetText(Translate(on ? "ON" : "OFF"));
}

} // namespace Vaultrix::Scripts
