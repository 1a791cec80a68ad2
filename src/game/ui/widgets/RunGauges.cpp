/*
 * Shows fuel and distance during a run: the bar is pushed its values through SetProgress, while
 * the distance label pulls its own from ScoreCounter after each frame.
 */
#include "game/ui/widgets/RunGauges.h"

#include "game/ui/Texts.h"
#include "game/world/ScoreCounter.h"

namespace Vaultrix::Scripts {

void ProgressBar::Describe(TypeBuilder<ProgressBar>& type) {
    type.Base<Component>()
        .Field("m_Bar", &ProgressBar::m_Bar)
        .Field("m_OuOfFuelTextObj", &ProgressBar::m_OuOfFuelTextObj);
}

void ProgressBar::OnReset() {
    Show(false);
    m_OuOfFuelTextObj->SetActive(false);
}

void ProgressBar::SetProgress(float fuel) {
    constexpr float LastDrop = 0.01f;
    if (fuel < 0 || fuel > 1)
        return;
    m_Bar->SetFillAmount(fuel);
    if (fuel < LastDrop)
        m_OuOfFuelTextObj->SetActive(true);
}

void DistanceMeter::AfterFrame() {
    // The counter credits its least distance from the start, when it has not been covered yet.
    const ScoreCounter& counter = ScoreCounter::Instance();
    const int metres = counter.Distance() > Constants::MIN_DIST ? counter.Score() : 0;
    // The text is rewritten only when the number changes. WhenEnabled empties the optional, which
    // equals no number, so even a 0 is written then, as an empty label.
    if (std::exchange(shown, metres) != metres)
        GetComponent<Label>()->SetText(metres ? Translate("{0} m", {std::to_string(metres)}) : "");
}

} // namespace Vaultrix::Scripts
