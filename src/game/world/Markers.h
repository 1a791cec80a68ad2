#pragma once

#include "game/common/Namespace.h"
#include "platform/scene/Component.h"

namespace Platform {
class Rigidbody;
class WorldText;
} // namespace Platform

namespace Vaultrix::Scripts {

/// Two markers on the course: one that follows the runner with his distance, and one that stands at
/// the best distance.
class ScoreLine final : public Component {
public:
    static void Describe(TypeBuilder<ScoreLine>& type);

    void Init(float startLineZ) { m_StartLineZ = startLineZ; }
    /// Hides both, for a run with `best` to beat.
    void OnReset(float best);
    /// Once a frame during a run.
    void OnUpdate();
    void ShowCurrentScore();
    void ShowBestScore() { m_BestResultLine->SetActive(true); }
    void ShiftZPosition(float units);

private:
    void PlaceMarkers();

    Ref<Rigidbody> m_Character;
    Ref<SceneObject> m_CurrentResultLine, m_BestResultLine;
    Ref<WorldText> m_CurrentResultText, m_BestResultText;

    float m_StartLineZ = 0;
    /// Less every shift of the origin.
    float m_BestResult = 0;
    bool m_ShowCurrent = false, m_IsBestActive = false;
};

/// The landing circle: it stays under the runner, and shrinks as he comes down.
class Mark final : public Component {
public:
    static void Describe(TypeBuilder<Mark>& type);

    void Activate(bool on);
    /// From the runner down to the circle.
    float GetDistance() const;
    float GetScale() const { return std::clamp(GetDistance() / 2, m_DefaultScale, m_MaxScale); }
    float GetScaledRadius() const { return m_StartRadius * GetScale(); }

private:
    void EachFrame() override;

    Ref<SceneObject> m_Player, m_ConstantCircle, m_ScaledCircle;
    float m_DefaultScale = 0.7f, m_MaxScale = 100, m_StartRadius = 2;
};

} // namespace Vaultrix::Scripts
