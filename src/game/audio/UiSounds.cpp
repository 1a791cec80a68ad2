/*
 * Asks the AudioManager for a sound when a button is clicked or a component is enabled.
 */
#include "game/audio/UiSounds.h"

#include "game/audio/AudioManager.h"

void MyButton::OnPointerClick(const Platform::PointerEvent&) {
    Submit();
    // Submit's outcome is not consulted, so the click sounds either way.
    if (const auto audio = Vaultrix::Scripts::AudioManager::Instance())
        audio->OnClickButton();
}

namespace Vaultrix::Scripts {

void ShowSound::Describe(TypeBuilder<ShowSound>& type) {
    type.Base<Component>().Field("sound", &ShowSound::sound);
}

void ShowSound::WhenEnabled() {
    AudioManager::PlayUi(sound);
}

} // namespace Vaultrix::Scripts
