#pragma once

#include "game/common/Namespace.h"
#include "platform/scene/Component.h"

namespace Vaultrix::Scripts {

enum class WndType {
    None = 0,
    JumpReward = 1,
    OfflineReward = 2,
    Settings = 3,
    NewSkinWnd = 5,
    RateUs = 7,
    Roblox = 8,
    RobloxProgress = 9,
    Tutor_Step1 = 10,
    Tutor_Step2 = 11,
    Tutor_Step3 = 12
};

/// One of the game's own pop-up windows: a scene object that the HUD shows and hides.
class BaseWnd : public Component {
public:
    static void Describe(TypeBuilder<BaseWnd>& type) {
        type.Base<Component>().Method("Open", &BaseWnd::Open).Method("Close", &BaseWnd::Close);
    }

    virtual WndType GetWndType() const = 0;
    virtual void Open() { Owner().SetActive(true); }
    virtual void Init(const Ref<BaseWnd>&) {}
    void Close() { Owner().SetActive(false); }
};

} // namespace Vaultrix::Scripts
