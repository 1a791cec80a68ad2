#pragma once

/// The jetpack's push, which falls off with the time that it has burned.
class Booster {
public:
    virtual ~Booster() = default;

    /// The force for this step. Spends `dt` seconds of fuel.
    virtual float GetForce(float dt) = 0;
    /// The fuel left, from 0 to 1.
    float GetStatus() const;

protected:
    Booster(float startForce, float timeout) : m_StartForce(startForce), m_Timeout(timeout) {}

    /// Returns the seconds burned before this call.
    float Burn(float dt);
    float Limit(float force) const;

    const float m_StartForce;

private:
    const float m_Timeout;
    float m_Timer = 0;
};

/// Pushes hardest at first and fades to nothing after sqrt(force / 5) seconds.
class Booster_Sqr final : public Booster {
public:
    explicit Booster_Sqr(float force);

    float GetForce(float dt) override;

private:
    static constexpr float m_B = 1, m_C = 5;

    const float m_A;
};

/// Fades evenly to nothing after force / 100 seconds.
class Booster_Linier final : public Booster {
public:
    explicit Booster_Linier(float force) : Booster(force, -force / m_K) {}

    float GetForce(float dt) override { return Limit(m_K * Burn(dt) + m_StartForce); }

private:
    static constexpr float m_K = -100;
};
