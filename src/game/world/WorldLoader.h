#pragma once

#include "game/common/Namespace.h"
#include "platform/scene/Component.h"

namespace Vaultrix::Scripts {

/// Lays the land: a ring of chunk templates end to end, of which four exist at a time. A chunk's
/// length is that of its first BoxCollider, which must be centred on it along the course.
class WorldLoader final : public Component {
public:
    static void Describe(TypeBuilder<WorldLoader>& type);

    /// Lays the first four chunks afresh.
    void OnReset();
    /// Once a frame during a run: for each chunk left behind, lays another ahead.
    void OnUpdate();
    void CreateChuncks(int num);
    /// A copy of that template behind `prevChunk`, or at the start when that is empty. Empty for an
    /// empty template.
    Ref<SceneObject> AddChunk(int idx, const Ref<SceneObject>& prevChunk);
    void ShiftZPosition(float units);

private:
    static constexpr int LiveChunks = 4;

    void WhenCreated() override;

    std::vector<Ref<SceneObject>> m_ChunkTemplates;
    Ref<SceneObject> m_CharacterTransform;
    Vector3 m_StartPos{0};
    /// A stand-in for the land until the first reset; optional.
    Ref<SceneObject> m_Zone_0;
    /// A chunk goes when the runner is this far past its centre.
    float m_ZStep = 300;

    /// A place for each template's copy.
    std::vector<Ref<SceneObject>> m_Chunks;
    int m_LastLoadedChunkIdx = 0;
};

} // namespace Vaultrix::Scripts
