#pragma once

#include "game/audio/AudioCollection.h"
#include "game/common/Namespace.h"
#include "platform/widgets/controls/Button.h"

/// A button that is heard to click, even when it is not interactable.
class MyButton final : public Platform::Button {
public:
    static void Describe(Platform::TypeBuilder<MyButton>& type) { type.Base<Button>(); }

    void OnPointerClick(const Platform::PointerEvent& event) override;
};

namespace Vaultrix::Scripts {

/// Plays a sound of the screen each time that its object is shown.
class ShowSound final : public Component {
public:
    static void Describe(TypeBuilder<ShowSound>& type);

private:
    void WhenEnabled() override;

    Ref<AudioCollection> sound;
};

} // namespace Vaultrix::Scripts
