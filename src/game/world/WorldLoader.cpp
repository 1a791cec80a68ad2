/*
 * Keeps a stretch of land around the runner by cloning templates in turn. Slot i of m_Chunks holds
 * the copy of template i, and m_LastLoadedChunkIdx marks the one laid last, from which
 * CreateChuncks goes on around the ring. OnReset must come before OnUpdate, since it lays the
 * first chunks; from then on each chunk dropped is matched by one laid.
 */
#include "game/world/WorldLoader.h"

#include "game/runner/Course.h"
#include "platform/physics/BoxCollider.h"

namespace Vaultrix::Scripts {

namespace {

/// From a chunk's origin to where it meets its neighbour.
float Reach(const SceneObject& chunk) {
    const Ref<BoxCollider> ground = chunk.GetComponent<BoxCollider>();
    // A box of length 100 centred on the chunk, at scale 2, reaches 100. The collider is used
    // unchecked, so a template laid next to another must have one.
    return chunk.GetTransform().LocalScale().z * (ground->size.z / 2 - ground->center.z);
}

void Drop(Ref<SceneObject>& chunk) {
    // Hidden too, or it would be drawn once more, through the one that takes its place.
    chunk->SetActive(false);
    std::exchange(chunk, nullptr)->Destroy();
}

} // namespace

void WorldLoader::Describe(TypeBuilder<WorldLoader>& type) {
    type.Base<Component>()
        .Field("m_ChunkTemplates", &WorldLoader::m_ChunkTemplates)
        .Field("m_CharacterTransform", &WorldLoader::m_CharacterTransform)
        .Field("m_StartPos", &WorldLoader::m_StartPos)
        .Field("m_Zone_0", &WorldLoader::m_Zone_0)
        .Field("m_ZStep", &WorldLoader::m_ZStep);
}

void WorldLoader::WhenCreated() {
    m_Chunks.resize(m_ChunkTemplates.size());
}

void WorldLoader::OnReset() {
    // Live chunks need a slot each. With fewer, the ring would come round to a slot still in use
    // and overwrite its chunk without destroying it. The check comes before any chunk is dropped.
    if (m_Chunks.size() < LiveChunks) {
        throw InvalidOperationError(
            fmt::format("{} needs at least {} chunk templates", Owner().Path(), LiveChunks));
    }
    for (Ref<SceneObject>& chunk : m_Chunks) {
        if (chunk)
            Drop(chunk);
    }
    m_LastLoadedChunkIdx = 0;
    m_Chunks[0] = AddChunk(0, nullptr);
    CreateChuncks(LiveChunks - 1);
    if (m_Zone_0)
        m_Zone_0->SetActive(false);
}

void WorldLoader::OnUpdate() {
    const float runnerZ = Course::ZOf(*m_CharacterTransform);
    for (Ref<SceneObject>& chunk : m_Chunks) {
        if (chunk && runnerZ > Course::ZOf(*chunk) + m_ZStep) {
            // Dropped before the next is laid: with exactly four templates, the slot just emptied
            // is the one to be filled. The vector keeps its size, so the loop's references stay
            // valid.
            Drop(chunk);
            CreateChuncks(1);
        }
    }
}

void WorldLoader::CreateChuncks(int num) {
    for (int made = 0; made < num; ++made) {
        const Ref<SceneObject> previous = m_Chunks[m_LastLoadedChunkIdx];
        m_LastLoadedChunkIdx = (m_LastLoadedChunkIdx + 1) % static_cast<int>(m_Chunks.size());
        m_Chunks[m_LastLoadedChunkIdx] = AddChunk(m_LastLoadedChunkIdx, previous);
    }
}

Ref<SceneObject> WorldLoader::AddChunk(int idx, const Ref<SceneObject>& prevChunk) {
    const Ref<SceneObject>& model = m_ChunkTemplates.at(idx);
    if (!model)
        return {};
    const Ref<SceneObject> chunk = model->Clone(&Owner());
    chunk->GetTransform().SetRotation(NoRotation);
    // Centre to centre is the sum of both reaches: after a chunk at 100 with reach 50, one with
    // reach 30 goes to 180, and their edges meet.
    chunk->GetTransform().SetPosition(
        prevChunk ? Vector3(0, 0, Course::ZOf(*prevChunk) + Reach(*prevChunk) + Reach(*chunk))
                  : m_StartPos);
    return chunk;
}

void WorldLoader::ShiftZPosition(float units) {
    for (const Ref<SceneObject>& chunk : m_Chunks) {
        // Every chunk moves by the same amount, so the joints stay closed.
        if (chunk)
            Course::MoveToZ(*chunk, Course::ZOf(*chunk) - units);
    }
}

} // namespace Vaultrix::Scripts
