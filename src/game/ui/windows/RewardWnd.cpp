/*
 * Drives the gold display of the reward windows. SetWnd fills the labels and arms a small state
 * machine, which CountGold steps once a frame from Waiting through Counting to Done, so the number
 * climbs from the plain amount to the multiplied one. Whether an advertisement is ready arrives
 * separately through OnEvent, and is put to use when a pause ends.
 */
#include "game/ui/windows/RewardWnd.h"

#include "game/offers/OfferManager.h"
#include "game/ui/Texts.h"

namespace Vaultrix::Scripts {

void RewardWnd::Describe(TypeBuilder<RewardWnd>& type) {
    type.Base<AdOfferWnd>()
        .Field("m_AdButton", &RewardWnd::m_AdButton)
        .Field("m_AdGoldMultLabel", &RewardWnd::m_AdGoldMultLabel)
        .Field("m_AdGoldButtonLabel", &RewardWnd::m_AdGoldButtonLabel)
        .Field("m_GoldLabel", &RewardWnd::m_GoldLabel)
        .Field("m_GoldMultiplierLabel", &RewardWnd::m_GoldMultiplierLabel)
        .Field("m_Timeout", &RewardWnd::m_Timeout)
        .Method("OnClaimGold", &RewardWnd::OnClaimGold)
        .Method("HideAdButton", &RewardWnd::HideAdButton);
}

void RewardWnd::Init(const Ref<OfferManager>& offerManager) {
    AdOfferWnd::Init(offerManager);
    offerManager->Subscribe({this, &RewardWnd::OnEvent});
}

void RewardWnd::OnEvent(Sender, const Event& event) {
    if (event.Type == EventType::RewardedVideoReady)
        m_bRewardedReady = true;
    else if (event.Type == EventType::RewardedVideoNotReady)
        m_bRewardedReady = false;
}

void RewardWnd::SetWnd(int gold, int vipMultiplier, int adMultiplier) {
    m_Gold = gold;
    m_GoldLabel->SetText(GoldText(m_Gold));
    m_GoldMultiplierLabel->SetText(vipMultiplier == 1 ? "" : fmt::format("x{}", vipMultiplier));

    countUp = CountUp::Waiting;
    m_Timer = m_Timeout;
    m_Total = SaturatingMultiply(gold, vipMultiplier);
    // The rise is spread over the same length of time as the wait before it. With gold 100,
    // multiplier 3 and a timeout of 0.5, the total is 300 and the speed 400 a second. A multiplier
    // of 1 gives speed 0, and the count ends on its first step.
    m_IncrSpeed = (m_Total - m_Gold) / m_Timeout;

    shownAdMultiplier = adMultiplier;
    m_AdGoldMultLabel->SetText(fmt::format("x{}", adMultiplier));
    m_AdGoldButtonLabel->SetText(
        Translate(adMultiplier == Constants::AD_MULTIPLIER_BIG ? "TRIPLE" : "DOUBLE"));
}

void RewardWnd::HideAdButton(bool hide) {
    if (m_AdButton)
        m_AdButton->SetActive(!hide);
}

void RewardWnd::EachFrame() {
    AdOfferWnd::EachFrame();
    if (IsInited())
        CountGold(GetClock().DeltaTime());
}

void RewardWnd::CountGold(float seconds) {
    if (countUp == CountUp::Waiting) {
        m_Timer -= seconds;
        // The time left over from this frame is dropped: counting starts with the next one.
        if (m_Timer <= 0)
            countUp = CountUp::Counting;
    } else if (countUp == CountUp::Counting) {
        // At the end std::min yields m_Total itself, so the exact comparison of doubles below is
        // sure to come true. The fraction stays in m_Gold, and only the label is rounded.
        m_Gold = std::min(m_Total, m_Gold + m_IncrSpeed * seconds);
        if (m_Gold == m_Total)
            countUp = CountUp::Done;
        m_GoldLabel->SetText(GoldText(RoundToInt(m_Gold)));
    }
}

void RewardWnd::WhenPaused(bool paused) {
    if (!paused)
        ShowSpinner(!m_bRewardedReady);
}

void JumpRewardWnd::Describe(TypeBuilder<JumpRewardWnd>& type) {
    type.Base<RewardWnd>().Field("m_NewBestResult", &JumpRewardWnd::m_NewBestResult);
}

void JumpRewardWnd::SetWnd(int gold, bool isNewBestResult, int vipMultiplier, int adMultiplier) {
    // The mark is optional.
    if (m_NewBestResult)
        m_NewBestResult->SetActive(isNewBestResult);
    RewardWnd::SetWnd(gold, vipMultiplier, adMultiplier);
}

} // namespace Vaultrix::Scripts
