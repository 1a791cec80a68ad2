#pragma once

#include "kernel/services/IEventManager.h"
#include "platform/scene/BindableEvent.h"
#include "ui/widgets/BounceAnimation.h"

namespace CorvexFramework::Utils {

/// A button in the world, clicked through the 2D collider on its object.
class Physics2DButton final : public Component, public virtual IPhysics2DClick {
public:
    static void Describe(TypeBuilder<Physics2DButton>& type);

    bool Interactable() const { return interactable; }
    void SetInteractable(bool on) { interactable = on; }

    /// The first listener makes the button known to the pointer module; until then it is inert.
    void AddListener(Callback<> action);
    void RemoveListener(const Callback<>& action) { onClick.Remove(action); }
    /// Those that were bound in data stay.
    void RemoveAllListeners() { onClick.Clear(); }

    bool IsPointerDown() const override { return pointerDown; }
    void SetPointerDown(bool down) override { pointerDown = down; }
    void OnClick(Vector3 point) override;
    void OnPointerDown(Vector3 point) override;
    void OnPointerUp(Vector3 point) override;
    Ref<SceneObject> GetSceneObject() const override { return &Owner(); }

private:
    void WhenCreated() override { bounce = GetComponent<UI::BounceAnimation>(); }

    void Register();

    BindableEvent<> onClick;
    Ref<UI::BounceAnimation> bounce;
    bool interactable = true, registered = false, pointerDown = false;
};

} // namespace CorvexFramework::Utils
