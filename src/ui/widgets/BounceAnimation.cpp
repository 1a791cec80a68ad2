/*
 * Animates the scale of an object with routines that Begin hands to the routine module, all under
 * the one handle currentAnimation. A press runs Scale down to scaleDownPercent, and a release runs
 * Bounce back up. The routines hold a Ref to the component and test it again after each wait,
 * since the object may go away in between.
 */
#include "ui/widgets/BounceAnimation.h"

#include "kernel/App.h"
#include "kernel/services/ICoroutineManager.h"
#include "platform/audio/AudioClip.h"

namespace CorvexFramework::Utils::UI {

void BounceAnimation::Describe(TypeBuilder<BounceAnimation>& type) {
    type.Base<Component>()
        .Field("animationDuration", &BounceAnimation::animationDuration)
        .Field("scaleDownPercent", &BounceAnimation::scaleDownPercent)
        .Field("clickSound", &BounceAnimation::clickSound)
        .Method("Click", &BounceAnimation::Click)
        .Method("Release", &BounceAnimation::Release);
}

void BounceAnimation::Click() {
    Begin(Scale(this, 1, scaleDownPercent));
    PlaySound();
    clicked = true;
}

void BounceAnimation::Release() {
    // The flag is cleared as it is read, so a pointer exit after the release does not start a
    // second Bounce.
    if (std::exchange(clicked, false))
        Begin(Bounce(this));
}

Routine BounceAnimation::Scale(Ref<BounceAnimation> self, float from, float to) {
    for (float t = 0; self && t < 1;) {
        // The scale is set before t moves on. With a duration of 0.15 and frames of 0.06 seconds,
        // t is 0, 0.4 and 0.8, so a press to 0.9 shows 1, 0.96 and 0.92.
        self->GetTransform().SetLocalScale(self->startScale * Lerp(from, to, t));
        t += GetClock().UnscaledDeltaTime() / self->animationDuration;
        co_await NextFrame();
    }
}

Routine BounceAnimation::Bounce(Ref<BounceAnimation> self) {
    co_await Scale(self, self->scaleDownPercent, 1);
    // Scale ends before it reaches 1, so the exact starting scale is set here; otherwise each
    // click would leave the object slightly small.
    if (self)
        self->GetTransform().SetLocalScale(self->startScale);
}

void BounceAnimation::Begin(Routine routine) {
    const Ref<IApp> app = App::Core();
    if (const Ref<ICoroutineManager> routines = app ? app->Coroutine() : nullptr)
        routines->Begin(std::move(routine), currentAnimation);
}

void BounceAnimation::PlaySound() {
    const Ref<IApp> app = App::Core();
    if (app && !clickSound.IsEmpty() && app->GetCachedModule(soundManager))
        soundManager->PlayOnce(clickSound.Value(), SoundType::SFX, 1);
}

void ButtonClickBounce::Describe(TypeBuilder<ButtonClickBounce>& type) {
    type.Base<Component>();
}

void ButtonClickBounce::WhenCreated() {
    bounce = GetComponent<BounceAnimation>();
    // The pointer handlers use bounce without a test, so it has to exist from here on.
    if (!bounce)
        bounce = Owner().AddComponent<BounceAnimation>();
}

} // namespace CorvexFramework::Utils::UI
