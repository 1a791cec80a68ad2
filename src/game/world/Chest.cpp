/*
 * Plays the chest's entrance. ShowSelf places it high above the course, activates it, throws it
 * down and starts a routine that opens it after m_OpenDelay. Hats arrive independently through
 * OnEvent and replace what is on the mount.
 */
#include "game/world/Chest.h"

#include "game/audio/GameSounds.h"
#include "game/common/Utils.h"
#include "platform/animation/Animator.h"
#include "platform/graphics/effects/ParticleSystem.h"

namespace Vaultrix::Scripts {

void Chest::Describe(TypeBuilder<Chest>& type) {
    type.Base<Component>()
        .Field("m_HatMount", &Chest::m_HatMount)
        .Field("m_Animator", &Chest::m_Animator)
        .Field("m_DustVfx", &Chest::m_DustVfx)
        .Field("m_DropHeight", &Chest::m_DropHeight)
        .Field("m_OpenDelay", &Chest::m_OpenDelay)
        .Field("dropSfx", &Chest::dropSfx)
        .Field("openSfx", &Chest::openSfx);
}

void Chest::ShowSelf(float zPos) {
    constexpr float DropSpeed = 100;
    GetTransform().SetPosition({0, m_DropHeight, zPos});
    Owner().SetActive(true);
    // m_Body is set in WhenCreated, which must have run by now.
    m_Body->AddForce(-Axis::Up * DropSpeed, ForceMode::VelocityChange);
    GameSounds::Play(dropSfx, m_Body->Position());
    StartRoutine(OpenAfterDelay());
}

Routine Chest::OpenAfterDelay() {
    co_await Seconds(m_OpenDelay);
    OpenChest();
}

void Chest::OpenChest() {
    m_Animator->SetTrigger("Open");
    GameSounds::Play(openSfx, m_Body->Position());
}

void Chest::WhenTriggerEntered(BoxCollider& other) {
    // Touching anything but the player raises dust, so the landing does and the runner does not.
    if (other.Owner().Tag() != Constants::PLAYER)
        m_DustVfx->Play();
}

void Chest::OnEvent(Sender, const Event& event) {
    if (event.Type != EventType::OnSetNewSkin)
        return;
    // An announcement without a hat leaves the mount as it is.
    if (const Ref<SceneObject>& hat = event.As<NewSkinEvent>().NewHat)
        TransformEx::ReplaceChildren(m_HatMount, *hat);
}

} // namespace Vaultrix::Scripts
