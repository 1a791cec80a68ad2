#include "ui/RegisterTypes.h"

#include "kernel/RegisterTypes.h"
#include "platform/animation/RegisterTypes.h"
#include "platform/widgets/RegisterTypes.h"
#include "ui/windows/TopBar.h"
#include "ui/windows/WindowCover.h"
#include "ui/windows/WindowsManager.h"

namespace CorvexFramework {

void RegisterUiTypes(TypeRegistry& types) {
    RegisterKernelTypes(types);
    RegisterAnimationTypes(types);
    RegisterWidgetTypes(types);
    types.Add<Windows::RootCanvas, Windows::TopBar, Windows::WindowsManager, Utils::WindowCover>();
}

} // namespace CorvexFramework
