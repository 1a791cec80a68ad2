/*
 * Turns the runner's z into the distance of a run and announces a new best once. OnUpdate does
 * nothing until Init.
 */
#include "game/world/ScoreCounter.h"

#include "game/runner/Course.h"

namespace Vaultrix::Scripts {

ScoreCounter& ScoreCounter::Instance() {
    return Service<ScoreCounter>();
}

void ScoreCounter::Init(float startZ, const Ref<SceneObject>& player) {
    m_ShiftedDist = 0;
    m_Start = startZ;
    m_Player = player;
    m_BestResult = 0;
    m_Inited = true;
}

void ScoreCounter::OnUpdate() {
    if (!m_Inited)
        return;
    // With the start at 5, the runner at 40 and 100 shifted so far, the distance is 135.
    const float distance = Course::ZOf(*m_Player) - m_Start + m_ShiftedDist;
    m_CurrResult = std::max(distance, Constants::MIN_DIST);
    // A best of 0 means there is none to beat, so nothing is announced.
    if (m_BestResult > 0 && m_CurrResult > m_BestResult && !m_Notyfied) {
        m_Notyfied = true;
        OnBestResult.Invoke(this, ValueEvent(EventType::NewBestResult, m_CurrResult));
    }
}

void ScoreCounter::SetBestResult(float best) {
    m_BestResult = best;
    m_CurrResult = 0;
    m_ShiftedDist = 0;
    m_Notyfied = false;
}

} // namespace Vaultrix::Scripts
