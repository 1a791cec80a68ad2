#pragma once

#include "kernel/services/IWindow.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/RectTransform.h"

namespace CorvexFramework::Windows {

/// Makes it the last of its siblings, which is drawn over the others.
void BringToFront(SceneObject& object);

/// The canvas that holds the windows of one CanvasType.
class RootCanvas final : public Component, public virtual IRootCanvas {
public:
    /// Holds a batch of windows while they scale and fade as one. It has the size of its parent,
    /// so moving a window in or out changes nothing on the screen.
    class Container {
    public:
        Container(const std::string& name, const Ref<SceneObject>& parent);

        SceneObject& Owner() const { return rectTransform->Owner(); }

        /// Comes to the front, and stops every tap that misses its windows until Close. It scales
        /// about the pivot of `focus` or, with none, about its own centre.
        void Open(const Ref<RectTransform>& focus);
        void SetLook(float scale, float alpha);
        void SetInteractable(bool on) { canvasGroup->SetInteractable(on); }
        void Close();

    private:
        /// Lies just behind the container, since nothing inside is hit at a scale of zero.
        Ref<SceneObject> shield;
        Ref<RectTransform> rectTransform;
        Ref<CanvasGroup> canvasGroup;
    };

    static void Describe(TypeBuilder<RootCanvas>& builder);

    Ref<Canvas> GetCanvas() const override { return GetComponent<Canvas>(); }
    CanvasType GetCanvasType() const { return type; }
    void SetCanvasType(CanvasType newType) { type = newType; }

    /// The parent of its windows: the safe-area rectangle or, with none, its own.
    Ref<RectTransform> GetRectTransform() const;
    Container& ShowContainer();
    /// The controls of the windows in it no longer answer.
    Container& HideContainer();

    /// Fits the safe-area rectangle to the screen as it is now.
    void ApplySafeArea();

private:
    void WhenCreated() override;
    void WhenEnabled() override { ApplySafeArea(); }

    CanvasType type = CanvasType::Window;
    Ref<RectTransform> safeAreaRect;
    std::optional<Container> showContainer, hideContainer;
};

} // namespace CorvexFramework::Windows
