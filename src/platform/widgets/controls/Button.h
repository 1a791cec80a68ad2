#pragma once

#include "platform/widgets/Image.h"
#include "platform/widgets/controls/Control.h"

namespace Platform {

class Button : public Control,
               public virtual IPointerDownHandler,
               public virtual IPointerUpHandler,
               public virtual IPointerExitHandler,
               public virtual IPointerClickHandler {
public:
    static void Describe(TypeBuilder<Button>& type);

    BindableEvent<> onClick;

    /// Raises onClick, if it is running and interactable.
    void Submit();

    void OnPointerDown(const PointerEvent&) override { held = true; }
    void OnPointerUp(const PointerEvent&) override { held = false; }
    void OnPointerExit(const PointerEvent&) override { held = false; }
    void OnPointerClick(const PointerEvent&) override { Submit(); }
    void Refresh() override;

protected:
    void WhenDisabled() override { held = false; }

private:
    /// The image that shows the other sprites; by default the one on its own object.
    Ref<Image> image;
    Ref<Sprite> pressedSprite, disabledSprite;
    /// Its local position is the button's to set.
    Ref<SceneObject> content;
    Vector2 pressedOffset{0, -4};
    bool held = false;
};

} // namespace Platform
