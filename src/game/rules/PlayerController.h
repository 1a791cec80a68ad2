#pragma once

#include "game/common/Singleton.h"

namespace Vaultrix::Scripts {

/// Turns the pointer into the game's one button.
class PlayerController final : public Singleton<PlayerController> {
public:
    using InputDelegate = Callback<bool>;

    static void Describe(TypeBuilder<PlayerController>& type) { type.Base<Component>(); }

    static bool IsPointerOverUi();
    /// Whether a touch began in this frame, on a widget.
    static bool CheckTouch() { return GetInput().WasPointerPressed() && IsPointerOverUi(); }

    /// True for a press that no widget takes; false for any release.
    Platform::Event<bool> OnInput;

private:
    void EachFrame() override;
};

} // namespace Vaultrix::Scripts
