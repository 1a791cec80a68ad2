/*
 * Shows the state that OnUpdate brings and turns clicks into UpgradeEvents. A paid click goes
 * straight to OnUpgrade; one on an advertisement offer only sends Upgrade_Ad, and the upgrade
 * follows when OnAdWatched is called. The button never changes level or price itself, but waits
 * for the next OnUpdate.
 */
#include "game/ui/widgets/UpgradeButton.h"

#include "game/ui/Texts.h"
#include "platform/animation/Animation.h"
#include "platform/graphics/effects/ParticleSystem.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/controls/Button.h"

namespace Vaultrix::Scripts {
namespace {

void SetLocalY(SceneObject& object, float y) {
    const Vector3 position = object.GetTransform().LocalPosition();
    object.GetTransform().SetLocalPosition({position.x, y, position.z});
}

} // namespace

void UpgradeButtonConfig::Describe(TypeBuilder<UpgradeButtonConfig>& type) {
    type.Base<Asset>()
        .Field("_costContainerScale", &UpgradeButtonConfig::_costContainerScale)
        .Field("_costContainerY", &UpgradeButtonConfig::_costContainerY)
        .Field("_freeContainerY", &UpgradeButtonConfig::_freeContainerY)
        .Field("_freeContainerActive", &UpgradeButtonConfig::_freeContainerActive)
        .Field("_costFontColor", &UpgradeButtonConfig::_costFontColor);
}

// Both configs write the same properties, so switching from one to the other leaves nothing of the
// first behind. Whether the price container is active is left to OnUpdate.
void UpgradeButtonConfig::Set(SceneObject& costContainer, const Ref<Label>& costText,
                              SceneObject& freeContainer) const {
    SetLocalY(costContainer, _costContainerY);
    costContainer.GetTransform().SetLocalScale(Vector3(_costContainerScale));
    if (costText)
        costText->SetColor(_costFontColor);
    SetLocalY(freeContainer, _freeContainerY);
    freeContainer.SetActive(_freeContainerActive);
}

void UpgradeButton::Describe(TypeBuilder<UpgradeButton>& type) {
    type.Base<Component>()
        .Field("m_LevelLabel", &UpgradeButton::m_LevelLabel)
        .Field("m_CostLabel", &UpgradeButton::m_CostLabel)
        .Field("m_VFX_Animation", &UpgradeButton::m_VFX_Animation)
        .Field("m_VFX_Particles", &UpgradeButton::m_VFX_Particles)
        .Field("m_CostContainer", &UpgradeButton::m_CostContainer)
        .Field("m_AdContainer", &UpgradeButton::m_AdContainer)
        .Field("m_ButtonFader", &UpgradeButton::m_ButtonFader)
        .Field("m_costConfig", &UpgradeButton::m_costConfig)
        .Field("m_freeConfig", &UpgradeButton::m_freeConfig)
        .Field("maxedBadge", &UpgradeButton::maxedBadge)
        .Method("OnClick", &UpgradeButton::OnClick);
}

void UpgradeButton::OnUpdate(const UpgradeInfo& info) {
    m_AdOffer = info.AdOffer;
    if (m_LevelLabel)
        m_LevelLabel->SetText(Translate("Level {0}", {std::to_string(info.Level)}));
    if (m_CostLabel)
        m_CostLabel->SetText(std::to_string(info.UpgradeCost));
    SetAvailable(info.IsActive);
    (m_AdOffer ? m_freeConfig : m_costConfig)->Set(*m_CostContainer, m_CostLabel, *m_AdContainer);

    if (maxedBadge) {
        // A cost of 0 stands for the top level: the badge shows and the price hides. At a cost of
        // 250 it is the other way round.
        maxedBadge->SetActive(info.UpgradeCost == 0);
        m_CostContainer->SetActive(info.UpgradeCost != 0);
    }
}

void UpgradeButton::OnClick() {
    if (m_AdOffer)
        OnClickUpgrade.Invoke(this, UpgradeEvent(EventType::Upgrade_Ad, m_Type, true));
    else
        OnUpgrade();
}

void UpgradeButton::OnUpgrade() {
    // Comes before the event, because a listener may answer at once with an OnUpdate that makes
    // the button available again, and that answer must be the one that lasts.
    SetAvailable(false);
    if (m_VFX_Animation)
        m_VFX_Animation->Replay();
    if (m_VFX_Particles)
        m_VFX_Particles->Play();
    OnClickUpgrade.Invoke(this, UpgradeEvent(EventType::Upgrade, m_Type, m_AdOffer));
}

void UpgradeButton::OnAdWatched() {
    // An OnUpdate during the advertisement may have cleared the flag. Setting it again makes the
    // Upgrade event carry true, and the next OnUpdate overwrites it.
    m_AdOffer = true;
    OnUpgrade();
}

// The fader is the reverse of the button: its object is active just while clicks are refused.
void UpgradeButton::SetAvailable(bool available) {
    if (const Ref<Button> button = GetComponent<Button>())
        button->SetInteractable(available);
    if (m_ButtonFader)
        m_ButtonFader->Owner().SetActive(!available);
}

} // namespace Vaultrix::Scripts
