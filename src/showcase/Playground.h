#pragma once

#include "game/rules/PlayerController.h"
#include "platform/scene/Component.h"
#include "platform/scene/assets/Asset.h"
#include "ui/effects/PopText.h"
#include "ui/widgets/Physics2DButton.h"

namespace Platform {
class AudioClip;
class Camera;
class Canvas;
} // namespace Platform

namespace Vaultrix::Showcase {

/// Nothing links to it: the packaged-configuration module finds it by its class.
class PlaygroundConfig final : public Asset {
public:
    static void Describe(TypeBuilder<PlaygroundConfig>& type);

    /// Localization keys, one for each tap in turn.
    std::vector<std::string> cheers;
    Ref<AudioClip> sound;
};

/// A stage with a camera of its own and a chest to tap. The pointer module delivers the tap, the
/// sound module answers it, and the view factory lends the text that flies up.
class Playground final : public Component {
public:
    static void Describe(TypeBuilder<Playground>& type);

    void Open() { SetOpen(true); }
    void Close() { SetOpen(false); }

private:
    void WhenCreated() override;

    void SetOpen(bool open);
    void Cheer();

    Ref<CorvexFramework::Utils::Physics2DButton> chest;
    /// The template of the view, and where its copies appear.
    Ref<CorvexFramework::Utils::PopText> popText;
    Ref<SceneObject> popPoint;
    /// The game's camera, screen and input, which rest while the stage is open.
    Ref<Camera> gameCamera;
    Ref<Canvas> gameCanvas;
    Ref<Scripts::PlayerController> gameInput;

    std::size_t taps = 0;
};

} // namespace Vaultrix::Showcase
