#pragma once

#include "game/common/Events.h"

namespace Vaultrix::Scripts {

/// Shows the hat that was announced last, turning.
class NewSkinWnd final : public BaseWnd {
public:
    static void Describe(TypeBuilder<NewSkinWnd>& type);

    WndType GetWndType() const override { return WndType::NewSkinWnd; }
    /// Takes a NewSkinEvent.
    void OnSetNewSkin(const Event& event);

private:
    void EachFrame() override;

    /// It turns about its own x axis.
    Ref<SceneObject> m_HatMount;
    /// In degrees a second.
    float m_Speed = 25;
    /// Of the hat on the mount, in degrees.
    Vector3 hatRotation{0};
};

} // namespace Vaultrix::Scripts
