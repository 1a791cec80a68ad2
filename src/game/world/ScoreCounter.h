#pragma once

#include "game/common/Events.h"

namespace Vaultrix::Scripts {

/// Measures a run, in metres from the start line, across every shift of the origin.
class ScoreCounter final : public virtual Object {
public:
    static ScoreCounter& Instance();

    void Init(float startZ, const Ref<SceneObject>& player);
    /// Once a frame during a run. Raises NewBestResult as the runner passes an earlier best.
    void OnUpdate();
    /// Begins a new run, with `best` to beat.
    void SetBestResult(float best);
    /// The runner has been moved back by `units`.
    void ShiftZPosition(float units) { m_ShiftedDist += units; }
    void Subscribe(EventHandler handler) { OnBestResult.Add(std::move(handler)); }

    float Distance() const { return m_CurrResult; }
    /// The gold that the distance is worth.
    int Score() const { return RoundToInt(m_CurrResult); }
    bool IsNewBestResult() const { return m_Notyfied; }

    EventHandlers OnBestResult;

private:
    float m_Start = 0;
    Ref<SceneObject> m_Player;
    float m_BestResult = 0, m_CurrResult = 0, m_ShiftedDist = 0;
    bool m_Inited = false, m_Notyfied = false;
};

} // namespace Vaultrix::Scripts
