/*
 * Asks the offer manager at intervals whether a rewarded video is available, shows the spinner
 * while none is, and reports clicks as WndEvents.
 */
#include "game/ui/windows/AdOfferWnd.h"

#include "game/offers/OfferManager.h"

namespace Vaultrix::Scripts {

void AdOfferWnd::Describe(TypeBuilder<AdOfferWnd>& type) {
    type.Base<BaseWnd>()
        .Field("m_Spinner", &AdOfferWnd::m_Spinner)
        .Field("m_VideoCheckInterval", &AdOfferWnd::m_VideoCheckInterval)
        .Method("OnShowRewardedVideo", &AdOfferWnd::OnShowRewardedVideo);
}

void AdOfferWnd::Init(const Ref<OfferManager>& offerManager) {
    if (!offerManager)
        throw ArgumentNullError("offerManager");
    // Makes the next frame check at once.
    m_NextVideoCheck = 0;
    m_OfferManager = offerManager;
}

void AdOfferWnd::EachFrame() {
    const double now = GetClock().Time();
    // Before Init there is no manager to ask. With an interval of 1, a check at 10.0 seconds is
    // followed by one on the first frame from 11.0.
    if (!IsInited() || now < m_NextVideoCheck)
        return;
    m_NextVideoCheck = now + m_VideoCheckInterval;
    ShowSpinner(!m_OfferManager->IsRewardedVideoAvailable());
}

void AdOfferWnd::Raise(EventType type) {
    OnClaimGoldClick.Invoke(this, WndEvent(type, this, GetWndType()));
}

} // namespace Vaultrix::Scripts
