#pragma once

#include "game/audio/AudioCollection.h"
#include "game/common/Events.h"
#include "platform/physics/Rigidbody.h"

namespace Platform {
class Animator;
class ParticleSystem;
} // namespace Platform

namespace Vaultrix::Scripts {

/// Drops in front of the runner after a long enough run, opens, and shows the hat inside.
class Chest final : public Component, public virtual ITriggerListener {
public:
    static void Describe(TypeBuilder<Chest>& type);

    /// Throws it down onto the course there. It opens by itself.
    void ShowSelf(float zPos);
    void OpenChest();
    void HideSelf() { Owner().SetActive(false); }
    /// Holds whichever hat is announced.
    void OnEvent(Sender sender, const Event& event);

private:
    void WhenCreated() override { m_Body = GetComponent<Rigidbody>(); }
    void WhenTriggerEntered(BoxCollider& other) override;
    Routine OpenAfterDelay();

    Ref<SceneObject> m_HatMount;
    Ref<Animator> m_Animator;
    Ref<ParticleSystem> m_DustVfx;
    float m_DropHeight = 10, m_OpenDelay = 0.7f;
    Ref<AudioCollection> dropSfx, openSfx;

    Ref<Rigidbody> m_Body;
};

} // namespace Vaultrix::Scripts
