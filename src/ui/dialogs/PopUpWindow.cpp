/*
 * Shows a localized message until the OK button hides it.
 */
#include "ui/dialogs/PopUpWindow.h"

#include "platform/widgets/Label.h"
#include "platform/widgets/controls/Button.h"

namespace CorvexFramework::Utils::UI {

void PopUpWindow::Describe(TypeBuilder<PopUpWindow>& type) {
    type.Base<Window>()
        .Field("messageText", &PopUpWindow::messageText)
        .Field("okayButton", &PopUpWindow::okayButton);
}

void PopUpWindow::Init(Windows::WindowsManager& manager) {
    Window::Init(manager);
    // Added in Init rather than at each showing, so that repeated openings do not pile up
    // listeners.
    okayButton->onClick.Add(this, &Window::Hide);
}

void PopUpWindow::OnStartShowing(const std::string& messageKey) {
    messageText->SetText(Localize(messageKey));
}

} // namespace CorvexFramework::Utils::UI
