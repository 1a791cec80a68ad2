/*
 * Turns requests for rewarded, interstitial and banner advertisements into calls on the
 * application's ads module, and the module's answers into events with no sender. One provider
 * looks the module up once, at construction, and tests it before use, so without it a request
 * simply ends. The other needs no module and raises the events of a show itself.
 */
#include "game/offers/AdProvider.h"

#include "kernel/App.h"
#include "kernel/services/marketing/IAdsManager.h"

namespace Vaultrix::Scripts {
namespace {

using CorvexFramework::Core::App;
using CorvexFramework::Core::IAdsManager;

constexpr char Placement[] = "generic";

} // namespace

AdProvider_Tandrel::AdProvider_Tandrel() : adsManager(App::Core()->GetModule<IAdsManager>()) {
    if (!adsManager)
        return;
    adsManager->OnRewardedAdLoaded.Add(
        this, [this] { OnEvent.Invoke(nullptr, Event(EventType::RewardedVideoReady)); });
}

bool AdProvider_Tandrel::IsRewardedAvailable() const {
    return adsManager && adsManager->IsRewardedReady();
}

void AdProvider_Tandrel::ShowRewarded() {
    if (!adsManager)
        return;
    // Raised before the module is asked, so that listeners hear of the opening first even if the
    // answer comes at once.
    OnEvent.Invoke(nullptr, Event(EventType::RewardedVideoOpened));
    adsManager->ShowRewardedWithLoadingWindow(Placement).Done(this, [this](bool success) {
        OnEvent.Invoke(nullptr, RewardedVideoClosed(EventType::RewardedVideoClosed, success));
    });
}

bool AdProvider_Tandrel::ShowInterstitial() {
    if (!adsManager)
        return false;
    adsManager->ShowInterstitial(Placement);
    return true;
}

void AdProvider_Tandrel::ActivateBanner(bool activate) {
    if (adsManager)
        adsManager->SetBannerShown(activate);
}

void AdProvider_Editor::ShowRewarded() {
    Log::Info("HandleRewardedAdOpening event received");
    OnSendRewardedEvent.Invoke(nullptr, Event(EventType::RewardedVideoOpened));
}

bool AdProvider_Editor::ShowInterstitial() {
    // Both events go out before this returns, so the caller's listeners have seen the whole show
    // by then.
    OnSendInterstitialEvent.Invoke(nullptr, Event(EventType::InterstitialAdOpened));
    OnSendInterstitialEvent.Invoke(nullptr, Event(EventType::InterstitialAdClosed));
    return true;
}

} // namespace Vaultrix::Scripts
