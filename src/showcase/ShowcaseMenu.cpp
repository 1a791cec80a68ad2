#include "showcase/ShowcaseMenu.h"

#include "kernel/App.h"
#include "ui/dialogs/LanguageSelectorWindow.h"
#include "ui/dialogs/PopUpWindow.h"

namespace Vaultrix::Showcase {

using namespace CorvexFramework::Core;
using namespace CorvexFramework::Utils::UI;

namespace {

/// Throws NotFoundError when the manifest names none.
template <class T>
Ref<T> Require() {
    const Ref<T> module = App::Core()->GetModule<T>();
    if (!module)
        throw NotFoundError(fmt::format("The showcase's manifest needs an {}", TypeOf<T>().Name()));
    return module;
}

} // namespace

void ShowcaseMenu::Describe(TypeBuilder<ShowcaseMenu>& type) {
    type.Base<BaseWnd>();
    type.Method("ShowWindow", &ShowcaseMenu::ShowWindow);
    type.Method("ShowMessage", &ShowcaseMenu::ShowMessage);
    type.Method("ShowLanguages", &ShowcaseMenu::ShowLanguages);
}

void ShowcaseMenu::ShowWindow(const std::string& className) {
    const Type* windowType = GetTypes().Find(className);
    if (!windowType)
        throw NotFoundError(fmt::format("There is no window class \"{}\"", className));
    const Ref<IWindowsManager> windows = Require<IWindowsManager>();
    windows->Show(windows->GetWindow(*windowType));
}

void ShowcaseMenu::ShowMessage(const std::string& messageKey) {
    Require<IWindowsManager>()->Show<PopUpWindow>(messageKey);
}

void ShowcaseMenu::ShowLanguages() {
    Require<IWindowsManager>()->Show<LanguageSelectorWindow>(Require<ILocalizationManager>());
}

} // namespace Vaultrix::Showcase
