#pragma once

#include "foundation/links/AssetLinks.h"
#include "kernel/services/ISoundManager.h"
#include "platform/scene/Component.h"
#include "platform/widgets/Pointer.h"

namespace CorvexFramework::Utils::UI {

/// Shrinks its object at a press, with a sound, and grows it back at the release. It moves in
/// unscaled time and on the routine module, so it finishes even if the click hides the object.
class BounceAnimation final : public Component {
public:
    static void Describe(TypeBuilder<BounceAnimation>& type);

    void Click();
    /// Does nothing unless a Click came before.
    void Release();

private:
    /// Stops one frame short of `to`, or when the object is gone.
    static Routine Scale(Ref<BounceAnimation> self, float from, float to);
    static Routine Bounce(Ref<BounceAnimation> self);

    void WhenCreated() override { startScale = GetTransform().LocalScale(); }

    void Begin(Routine routine);
    void PlaySound();

    float animationDuration = 0.15f;
    /// The share of its scale that is left while it is pressed.
    float scaleDownPercent = 0.9f;
    AudioClipLink clickSound;

    RoutineHandle currentAnimation;
    bool clicked = false;
    Vector3 startScale{1};
    Ref<ISoundManager> soundManager;
};

/// Drives the BounceAnimation on its object from the pointer, and adds one when there is none.
class ButtonClickBounce final : public Component,
                                public virtual IPointerDownHandler,
                                public virtual IPointerUpHandler,
                                public virtual IPointerExitHandler {
public:
    static void Describe(TypeBuilder<ButtonClickBounce>& type);

    void OnPointerDown(const PointerEvent&) override { bounce->Click(); }
    void OnPointerUp(const PointerEvent&) override { bounce->Release(); }
    void OnPointerExit(const PointerEvent&) override { bounce->Release(); }

private:
    void WhenCreated() override;

    Ref<BounceAnimation> bounce;
};

} // namespace CorvexFramework::Utils::UI
