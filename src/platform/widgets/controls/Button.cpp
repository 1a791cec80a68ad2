/*
 * Shows a press and raises onClick for a click. The pointer handlers only set a flag or call
 * Submit; Refresh turns the flag into a sprite and a content offset.
 */
#include "platform/widgets/controls/Button.h"

namespace Platform {

void Button::Describe(TypeBuilder<Button>& type) {
    type.Base<Control>()
        .Field("onClick", &Button::onClick)
        .Field("image", &Button::image)
        .Field("pressedSprite", &Button::pressedSprite)
        .Field("disabledSprite", &Button::disabledSprite)
        .Field("content", &Button::content)
        .Field("pressedOffset", &Button::pressedOffset);
}

void Button::Submit() {
    if (IsRunning() && Interactable())
        onClick.Invoke();
}

void Button::Refresh() {
    // A button made non-interactable while held shows its disabled sprite, not the pressed one,
    // and its content returns to zero.
    const bool down = held && Interactable();
    if (const Ref<Image> face = image ? image : GetComponent<Image>())
        face->SetOverrideSprite(down ? pressedSprite : Interactable() ? nullptr : disabledSprite);
    if (content)
        content->GetTransform().SetLocalPosition(Vector3(down ? pressedOffset : Vector2(0), 0));
}

} // namespace Platform
