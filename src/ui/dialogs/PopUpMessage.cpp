/*
 * Shows a message and hides it after an unscaled delay.
 */
#include "ui/dialogs/PopUpMessage.h"

#include "kernel/App.h"
#include "kernel/services/ITimer.h"
#include "platform/widgets/Label.h"

namespace CorvexFramework::Utils::UI {

void PopUpMessage::Describe(TypeBuilder<PopUpMessage>& type) {
    type.Base<Window>()
        .Field("showDuration", &PopUpMessage::showDuration)
        .Field("messageText", &PopUpMessage::messageText);
}

void PopUpMessage::OnStartShowing(const std::string& messageKey) {
    messageText->SetText(Localize(messageKey));
    wait = App::Core()->Timer()->WaitForUnscaled(showDuration);
    wait.Done(this, [this] {
        // If this message was closed early, its timer finds wait empty, or still pending for the
        // next message, and hides nothing.
        if (wait && !wait.IsPending())
            Hide();
    });
}

} // namespace CorvexFramework::Utils::UI
