/*
 * Runs the tapping stage: opening it switches the game's camera, canvas and input off and its own
 * object on, and closing it reverses that. Each tap on the chest reaches `Cheer`, which plays a
 * sound and flies up the next text from the configuration. The services come from `Require`, which
 * throws if the application has no such module.
 */
#include "showcase/Playground.h"

#include "kernel/services/ILocalizationManager.h"
#include "kernel/services/ISoundManager.h"
#include "kernel/services/ITimer.h"
#include "kernel/services/cloud/IConfigManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/graphics/Camera.h"
#include "platform/widgets/Canvas.h"
#include "showcase/Require.h"

namespace Vaultrix::Showcase {

using namespace CorvexFramework::Core;
using CorvexFramework::Utils::PopText;

namespace {

/// The text has faded by then.
constexpr float PopTextSeconds = 1.2f;

} // namespace

void PlaygroundConfig::Describe(TypeBuilder<PlaygroundConfig>& type) {
    type.Base<Asset>()
        .Field("cheers", &PlaygroundConfig::cheers)
        .Field("sound", &PlaygroundConfig::sound);
}

void Playground::Describe(TypeBuilder<Playground>& type) {
    type.Base<Component>()
        .Field("chest", &Playground::chest)
        .Field("popText", &Playground::popText)
        .Field("popPoint", &Playground::popPoint)
        .Field("gameCamera", &Playground::gameCamera)
        .Field("gameCanvas", &Playground::gameCanvas)
        .Field("gameInput", &Playground::gameInput)
        .Method("Open", &Playground::Open)
        .Method("Close", &Playground::Close);
}

void Playground::WhenCreated() {
    chest->AddListener({this, &Playground::Cheer});
}

void Playground::SetOpen(bool open) {
    gameCamera->SetEnabled(!open);
    gameCanvas->SetEnabled(!open);
    gameInput->SetEnabled(!open);
    Owner().SetActive(open);
}

void Playground::Cheer() {
    const Ref<PlaygroundConfig> config = Require<IConfigManager>()->GetConfig<PlaygroundConfig>();
    Require<ISoundManager>()->PlayOnce(config->sound);
    // The sound has already played by now. Leaving here also keeps the remainder below from
    // dividing by zero.
    if (config->cheers.empty())
        return;

    // The counter keeps running and the remainder wraps it: with three cheers, the taps pick 0, 1,
    // 2 and then 0 again.
    const std::string& key = config->cheers[taps++ % config->cheers.size()];
    const Ref<PopText> text = Require<IViewFactory>()->CreateView(popText);
    const Transform& point = popPoint->GetTransform();
    text->Show(Require<ILocalizationManager>()->GetText(key), point.Position(), point.Rotation());
    // The view goes back to its pool only after the fade, and the lambda's own reference keeps it
    // alive until then.
    Require<ITimer>()->WaitFor(PopTextSeconds).Done(text, [text] { text->ReturnToPool(); });
}

} // namespace Vaultrix::Showcase
