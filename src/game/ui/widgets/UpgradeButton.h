#pragma once

#include "game/economy/Inventory.h"
#include "platform/scene/assets/Asset.h"

namespace Platform {
class Animation;
class Button;
class Image;
class Label;
class ParticleSystem;
} // namespace Platform

namespace Vaultrix::Scripts {

/// How an upgrade button shows its price: plainly, or set aside for the offer of an advertisement.
class UpgradeButtonConfig final : public Asset {
public:
    static void Describe(TypeBuilder<UpgradeButtonConfig>& type);

    /// `costText` may be empty.
    void Set(SceneObject& costContainer, const Ref<Label>& costText,
             SceneObject& freeContainer) const;

private:
    float _costContainerScale = 1, _costContainerY = -192.9f, _freeContainerY = -207;
    bool _freeContainerActive = false;
    Color _costFontColor;
};

/// Shows an upgrade's level and price, and asks for the next level.
class UpgradeButton final : public Component {
public:
    static void Describe(TypeBuilder<UpgradeButton>& type);

    void Init(UpgradeButtonType type) { m_Type = type; }
    void OnUpdate(const UpgradeInfo& info);

    /// Asks for the upgrade, or for the advertisement that the button offers it for.
    void OnClick();
    /// Asks for the upgrade, and is unavailable until the next OnUpdate.
    void OnUpgrade();
    /// Asks for it free, whatever the button has come to show since it offered the advertisement.
    void OnAdWatched();

    /// Its records are UpgradeEvents.
    EventHandlers OnClickUpgrade;

private:
    void SetAvailable(bool available);

    Ref<Label> m_LevelLabel, m_CostLabel;
    Ref<Animation> m_VFX_Animation;
    Ref<ParticleSystem> m_VFX_Particles;
    Ref<SceneObject> m_CostContainer, m_AdContainer;
    Ref<Image> m_ButtonFader;
    Ref<UpgradeButtonConfig> m_costConfig, m_freeConfig;
    /// Shown in place of the price at the top level.
    Ref<SceneObject> maxedBadge;

    UpgradeButtonType m_Type = UpgradeButtonType::Jump;
    bool m_AdOffer = false;
};

} // namespace Vaultrix::Scripts
