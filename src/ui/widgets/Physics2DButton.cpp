/*
 * Turns clicks on an object in the world into calls to listeners, with a bounce if the object has
 * that component. The event manager drives it once Register has run.
 */
#include "ui/widgets/Physics2DButton.h"

#include "kernel/App.h"

namespace CorvexFramework::Utils {

void Physics2DButton::Describe(TypeBuilder<Physics2DButton>& type) {
    type.Base<Component>().Base<IPhysics2DClick>().Field("onClick", &Physics2DButton::onClick);
}

void Physics2DButton::AddListener(Callback<> action) {
    // The exchange lets only the first listener ask for registration.
    if (!std::exchange(registered, true))
        App::WaitForState(AppState::ModulesInitialized, this, &Physics2DButton::Register);
    onClick.Add(std::move(action));
}

void Physics2DButton::Register() {
    if (const Ref<IEventManager> events = App::Core()->GetModule<IEventManager>())
        events->Register(this);
    else
        Log::Error("Physics2DButton requires IEventManager module!");
}

void Physics2DButton::OnClick(Vector3 point) {
    if (!interactable)
        return;
    onClick.Invoke();
    // Ends the press after the listeners have run; a further release does nothing.
    OnPointerUp(point);
}

void Physics2DButton::OnPointerDown(Vector3) {
    if (interactable && bounce)
        bounce->Click();
}

void Physics2DButton::OnPointerUp(Vector3) {
    // Not tied to interactable, so a button disabled while it is held still grows back.
    if (bounce)
        bounce->Release();
}

} // namespace CorvexFramework::Utils
