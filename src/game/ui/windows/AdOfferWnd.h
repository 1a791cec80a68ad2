#pragma once

#include "game/common/Events.h"

namespace Vaultrix::Scripts {

class OfferManager;

/// A window that offers something for a rewarded advertisement, with a spinner for as long as there
/// is none to show.
class AdOfferWnd : public BaseWnd {
public:
    static void Describe(TypeBuilder<AdOfferWnd>& type);

    using BaseWnd::Init;
    /// Throws ArgumentNullError for an empty handle.
    virtual void Init(const Ref<OfferManager>& offerManager);

    void OnShowRewardedVideo() { Raise(EventType::ShowRewardedVideo); }

    /// Its records are WndEvents.
    EventHandlers OnClaimGoldClick;

protected:
    void EachFrame() override;

    bool IsInited() const { return !!m_OfferManager; }
    void Raise(EventType type);
    void ShowSpinner(bool show) { m_Spinner->SetActive(show); }

private:
    Ref<SceneObject> m_Spinner;
    /// In seconds.
    float m_VideoCheckInterval = 1;

    Ref<OfferManager> m_OfferManager;
    double m_NextVideoCheck = 0;
};

} // namespace Vaultrix::Scripts
