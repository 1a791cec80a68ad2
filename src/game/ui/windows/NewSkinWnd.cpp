/*
 * Puts the newest hat on a mount and keeps the mount turning.
 */
#include "game/ui/windows/NewSkinWnd.h"

#include "game/common/Utils.h"

namespace Vaultrix::Scripts {

void NewSkinWnd::Describe(TypeBuilder<NewSkinWnd>& type) {
    type.Base<BaseWnd>()
        .Field("m_HatMount", &NewSkinWnd::m_HatMount)
        .Field("m_Speed", &NewSkinWnd::m_Speed)
        .Field("hatRotation", &NewSkinWnd::hatRotation);
}

void NewSkinWnd::OnSetNewSkin(const Event& event) {
    if (const Ref<SceneObject> hat = event.As<NewSkinEvent>().NewHat) {
        const Ref<SceneObject> shown = TransformEx::ReplaceChildren(m_HatMount, *hat);
        // The hat's tilt is set on the hat and the spin on its mount, so neither overwrites the
        // other.
        shown->GetTransform().SetLocalRotation(FromEuler(hatRotation));
    }
}

void NewSkinWnd::EachFrame() {
    Transform& mount = m_HatMount->GetTransform();
    const Quaternion turn = AngleAxis(m_Speed * GetClock().DeltaTime(), Axis::Right);
    // Normalizing stops rounding errors from building up over many frames and distorting the
    // rotation.
    mount.SetLocalRotation(glm::normalize(mount.LocalRotation() * turn));
}

} // namespace Vaultrix::Scripts
