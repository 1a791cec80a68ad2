/*
 * Reports pointer presses and releases to the listeners of OnInput, leaving out presses that land
 * on a widget.
 */
#include "game/rules/PlayerController.h"

#include "platform/widgets/Widgets.h"

namespace Vaultrix::Scripts {

bool PlayerController::IsPointerOverUi() {
    return Service<Widgets>().IsPointerOverWidget();
}

void PlayerController::EachFrame() {
    // A release is not tested against widgets, so a press that ends over one is still let go.
    if (GetInput().WasPointerPressed() && !IsPointerOverUi())
        OnInput.Invoke(true);
    else if (GetInput().WasPointerReleased())
        OnInput.Invoke(false);
}

} // namespace Vaultrix::Scripts
