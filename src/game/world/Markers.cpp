/*
 * Places the distance markers and the landing circle from the runner's position. ScoreLine is
 * reset for each run, then moved by OnUpdate, while ShiftZPosition keeps it right when the origin
 * moves. Mark follows the runner by itself each frame.
 */
#include "game/world/Markers.h"

#include "game/runner/Course.h"
#include "game/ui/Texts.h"
#include "game/world/ScoreCounter.h"
#include "platform/graphics/text/WorldText.h"
#include "platform/physics/Rigidbody.h"

namespace Vaultrix::Scripts {

void ScoreLine::Describe(TypeBuilder<ScoreLine>& type) {
    type.Base<Component>()
        .Field("m_Character", &ScoreLine::m_Character)
        .Field("m_CurrentResultLine", &ScoreLine::m_CurrentResultLine)
        .Field("m_BestResultLine", &ScoreLine::m_BestResultLine)
        .Field("m_CurrentResultText", &ScoreLine::m_CurrentResultText)
        .Field("m_BestResultText", &ScoreLine::m_BestResultText);
}

void ScoreLine::OnReset(float best) {
    m_BestResult = best;
    PlaceMarkers();
    m_BestResultText->SetText(DistanceText(best));
    m_CurrentResultLine->SetActive(false);
    m_BestResultLine->SetActive(false);
    m_ShowCurrent = m_IsBestActive = false;
}

void ScoreLine::OnUpdate() {
    const float runnerZ = Course::ZOf(m_Character->Owner());
    // The line only ever moves forward here, and its text changes with it.
    if (m_ShowCurrent && runnerZ > Course::ZOf(*m_CurrentResultLine)) {
        Course::MoveToZ(*m_CurrentResultLine, runnerZ);
        m_CurrentResultText->SetText(DistanceText(ScoreCounter::Instance().Distance()));
    }
    // Shown once a run, when the runner comes near; the flag holds until OnReset. A best at or
    // below the minimum is never shown.
    if (!m_IsBestActive && m_BestResult > Constants::MIN_DIST_TO_SHOW_BEST_RESULT &&
        m_BestResult - runnerZ < Constants::Tuning().MIN_DIST_TO_BEST_RESULT) {
        m_IsBestActive = true;
        ShowBestScore();
    }
}

void ScoreLine::ShowCurrentScore() {
    m_ShowCurrent = true;
    m_CurrentResultLine->SetActive(true);
}

void ScoreLine::ShiftZPosition(float units) {
    // A best of 500 becomes 300 after a shift of 200, so the line stays at the same spot on the
    // land. Its text was written in OnReset and keeps the full distance.
    m_BestResult -= units;
    PlaceMarkers();
}

void ScoreLine::PlaceMarkers() {
    // Back to 0, or after a shift the line would stand ahead of the runner, and OnUpdate would
    // leave it and its text still until he caught up.
    Course::MoveToZ(*m_CurrentResultLine, 0);
    Course::MoveToZ(*m_BestResultLine, m_BestResult + m_StartLineZ);
}

void Mark::Describe(TypeBuilder<Mark>& type) {
    type.Base<Component>()
        .Field("m_Player", &Mark::m_Player)
        .Field("m_ConstantCircle", &Mark::m_ConstantCircle)
        .Field("m_ScaledCircle", &Mark::m_ScaledCircle)
        .Field("m_DefaultScale", &Mark::m_DefaultScale)
        .Field("m_MaxScale", &Mark::m_MaxScale)
        .Field("m_StartRadius", &Mark::m_StartRadius);
}

void Mark::Activate(bool on) {
    m_ConstantCircle->SetActive(on);
    m_ScaledCircle->SetActive(on);
}

float Mark::GetDistance() const {
    // A runner whose origin is this far above the circle is at distance 0.
    constexpr float StandingHeight = 0.32f;
    const float runnerY = m_Player->GetTransform().Position().y;
    return std::abs(runnerY - StandingHeight - GetTransform().Position().y);
}

void Mark::EachFrame() {
    Course::MoveToZ(Owner(), Course::ZOf(*m_Player));
    // GetScaledRadius uses the same scale, so the two agree: at distance 5 the scale is 2.5, and
    // with a start radius of 2 the radius is 5.
    m_ScaledCircle->GetTransform().SetLocalScale(Vector3(GetScale()));
}

} // namespace Vaultrix::Scripts
