/*
 * Derives the force and the remaining fuel from one count of burned seconds, which Burn advances.
 */
#include "game/runner/Booster.h"

#include "platform/base/Math.h"

float Booster::GetStatus() const {
    return m_Timeout > 0 ? Platform::Clamp01(1 - m_Timer / m_Timeout) : 0;
}

float Booster::Burn(float dt) {
    return std::exchange(m_Timer, m_Timer + dt);
}

float Booster::Limit(float force) const {
    return std::max(std::min(force, m_StartForce), 0.f);
}

// The timeout is where the force reaches zero: 500 gives sqrt(505 / 5 - 1) = 10 seconds.
Booster_Sqr::Booster_Sqr(float force)
    : Booster(force, std::sqrt((force + m_C) / m_C - m_B)), m_A(force + m_C) {}

float Booster_Sqr::GetForce(float dt) {
    const float time = Burn(dt);
    return Limit(m_A / (time * time + m_B) - m_C);
}
