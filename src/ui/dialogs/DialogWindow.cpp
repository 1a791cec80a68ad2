/*
 * Asks a yes-or-no question and returns the answer as a promise. The caller shows the window first
 * and then calls ShowDialog, which sets the texts and a new promise; either button ends in Answer.
 */
#include "ui/dialogs/DialogWindow.h"

#include "platform/widgets/Label.h"
#include "platform/widgets/controls/Button.h"

namespace CorvexFramework::Utils::UI {

void DialogWindow::Describe(TypeBuilder<DialogWindow>& type) {
    type.Base<Window>()
        .Field("messageText", &DialogWindow::messageText)
        .Field("cancelText", &DialogWindow::cancelText)
        .Field("yesText", &DialogWindow::yesText)
        .Field("yesButton", &DialogWindow::yesButton)
        .Field("cancelButton", &DialogWindow::cancelButton);
}

IPromise<bool> DialogWindow::ShowDialog(const std::string& messageKey, const std::string& yesKey,
                                        const std::string& cancelKey) {
    promise = Promise<bool>::Create();
    messageText->SetText(Localize(messageKey));
    cancelText->SetText(Localize(cancelKey));
    yesText->SetText(Localize(yesKey));
    return promise;
}

void DialogWindow::Init(Windows::WindowsManager& manager) {
    Window::Init(manager);
    // Hooked up once in Init, since adding listeners for each question would make one click answer
    // several times.
    cancelButton->onClick.Add(this, [this] { Answer(false); });
    yesButton->onClick.Add(this, [this] { Answer(true); });
}

void DialogWindow::Answer(bool yes) {
    // The listener comes last, since it may ask the next question.
    Hide();
    // The member is emptied before the promise resolves, so a question asked by the listener keeps
    // its own promise, and a second click finds nothing to answer.
    if (const Promise<bool> asked = std::exchange(promise, {}))
        asked.Resolve(yes);
}

} // namespace CorvexFramework::Utils::UI
