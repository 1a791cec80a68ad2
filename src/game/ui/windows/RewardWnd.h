#pragma once

#include "game/ui/windows/AdOfferWnd.h"
#include "platform/widgets/Label.h"

namespace Vaultrix::Scripts {

/// Gold to claim as it is, or multiplied for an advertisement.
class RewardWnd : public AdOfferWnd {
public:
    static void Describe(TypeBuilder<RewardWnd>& type);

    WndType GetWndType() const override { return WndType::None; }
    using BaseWnd::Init;
    void Init(const Ref<OfferManager>& offerManager) override;
    void OnEvent(Sender sender, const Event& event);

    /// Once open, it shows `gold` for a moment and then counts up to `vipMultiplier` times that.
    void SetWnd(int gold, int vipMultiplier, int adMultiplier);
    /// What it promises for an advertisement.
    int AdMultiplier() const { return shownAdMultiplier; }
    void HideAdButton(bool hide);

    void OnClaimGold() { Raise(EventType::OnClaimGold); }

private:
    enum class CountUp { Waiting, Counting, Done };

    void EachFrame() override;
    void WhenDisabled() override { countUp = CountUp::Done; }
    void WhenPaused(bool paused) override;

    void CountGold(float seconds);

    Ref<SceneObject> m_AdButton;
    Ref<Label> m_AdGoldMultLabel, m_AdGoldButtonLabel, m_GoldLabel, m_GoldMultiplierLabel;
    /// The seconds before the count, and the seconds that it takes.
    float m_Timeout = 0.5f;

    double m_Gold = 0, m_Total = 0;
    /// Gold a second.
    double m_IncrSpeed = 0;
    float m_Timer = 0;
    CountUp countUp = CountUp::Done;
    int shownAdMultiplier = 1;
    bool m_bRewardedReady = false;
};

/// At the end of a run.
class JumpRewardWnd final : public RewardWnd {
public:
    static void Describe(TypeBuilder<JumpRewardWnd>& type);

    WndType GetWndType() const override { return WndType::JumpReward; }
    void SetWnd(int gold, bool isNewBestResult, int vipMultiplier, int adMultiplier);

private:
    Ref<SceneObject> m_NewBestResult;
};

/// After an absence.
class OfflineRewardWnd final : public RewardWnd {
public:
    static void Describe(TypeBuilder<OfflineRewardWnd>& type) { type.Base<RewardWnd>(); }

    WndType GetWndType() const override { return WndType::OfflineReward; }
};

} // namespace Vaultrix::Scripts
