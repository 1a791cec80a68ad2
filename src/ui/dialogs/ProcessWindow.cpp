/*
 * Covers a running process: it hides itself on success, and on failure swaps the progress for an
 * error panel and allows closing.
 */
#include "ui/dialogs/ProcessWindow.h"

#include "platform/widgets/RectTransform.h"
#include "ui/widgets/Rotator.h"

namespace CorvexFramework::Utils::UI {

void ProcessWindow::Describe(TypeBuilder<ProcessWindow>& type) {
    type.Base<Window>()
        .Field("errorPanel", &ProcessWindow::errorPanel)
        .Field("progressIcon", &ProcessWindow::progressIcon)
        .Field("processPanel", &ProcessWindow::processPanel);
}

void ProcessWindow::OnStartShowing(const IPromise<>& promise) {
    // Clears the error of an earlier showing, and comes before the listener so that it cannot wipe
    // out a new outcome.
    SetFailed(false);
    process = promise;
    process.Always(this, &ProcessWindow::ShowOutcome);
}

void ProcessWindow::EachFrame() {
    if (progressIcon)
        Rotator::Turn(progressIcon->GetTransform());
}

void ProcessWindow::ShowOutcome() {
    // An earlier promise may settle while a newer one is shown; that one is still pending, so the
    // call is ignored.
    if (!process || process.IsPending())
        return;
    if (process.CurrentState() == PromiseState::Resolved)
        Hide();
    else
        SetFailed(true);
}

void ProcessWindow::SetFailed(bool failed) {
    errorPanel->SetActive(failed);
    SetCloseButtonActive(failed);
    processPanel->SetActive(!failed);
    if (progressIcon)
        progressIcon->Owner().SetActive(!failed);
}

} // namespace CorvexFramework::Utils::UI
