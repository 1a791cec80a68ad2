#pragma once

#include "game/common/Events.h"

namespace Vaultrix::Scripts {

/// A window that asks the player something, and tells the HUD the answer.
class PromptWnd : public BaseWnd {
public:
    static void Describe(TypeBuilder<PromptWnd>& type) { type.Base<BaseWnd>(); }

    EventHandlers OnSendEvent;
};

class RateUsWnd final : public PromptWnd {
public:
    static void Describe(TypeBuilder<RateUsWnd>& type) {
        type.Base<PromptWnd>().Method("OnStarClick", &RateUsWnd::OnStarClick);
    }

    WndType GetWndType() const override { return WndType::RateUs; }
    void OnStarClick(int stars) {
        OnSendEvent.Invoke(this, InventoryEvent(EventType::GameRated, stars));
    }
};

} // namespace Vaultrix::Scripts
