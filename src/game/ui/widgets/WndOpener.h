#pragma once

#include "game/ui/HUD.h"

namespace Vaultrix::Scripts {

/// Lets a button queue a window that the HUD itself does not know: bind its click to `Open`.
class WndOpener final : public Component {
public:
    static void Describe(TypeBuilder<WndOpener>& type) {
        type.Base<Component>().Field("wnd", &WndOpener::wnd).Method("Open", &WndOpener::Open);
    }

    void Open() { HUD::Instance()->OnOpen(wnd); }

private:
    Ref<BaseWnd> wnd;
};

} // namespace Vaultrix::Scripts
