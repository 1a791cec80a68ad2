/*
 * Turns tutorial events into at most one open step window with a fader. Each change goes through
 * OnClose first, so the previous window is closed before another opens.
 */
#include "game/ui/windows/Tutor.h"

namespace Vaultrix::Scripts {

void Tutor::Describe(TypeBuilder<Tutor>& type) {
    type.Base<Component>()
        .Field("m_Fader", &Tutor::m_Fader)
        .Field("m_StepWnds", &Tutor::m_StepWnds);
}

void Tutor::OnTutor(const Event& event) {
    using Status = TutorEvent::TutorStatus;

    const auto& step = event.As<TutorEvent>();
    const Ref<BaseWnd> wnd = GetWmd(step.Step);
    if (wnd && (step.Status == Status::Open || step.Status == Status::InProgress))
        return OnOpen(wnd);

    // Also reached by an open step without a window, such as step 0.
    OnClose();
    if (step.Status == Status::End)
        Owner().SetActive(false);
}

Ref<BaseWnd> Tutor::GetWmd(int step) const {
    return step >= 1 && step <= std::ssize(m_StepWnds) ? m_StepWnds[step - 1] : nullptr;
}

void Tutor::OnOpen(const Ref<BaseWnd>& wnd) {
    OnClose();
    m_Fader->SetActive(true);
    shown = wnd;
    wnd->Open();
}

void Tutor::OnClose() {
    // Cleared before Close, so a nested OnClose finds nothing to close twice.
    if (const Ref<BaseWnd> wnd = std::exchange(shown, nullptr))
        wnd->Close();
    m_Fader->SetActive(false);
}

} // namespace Vaultrix::Scripts
