/*
 * Acts out the life of test advertisements across engine phases. Load and Show only record what is
 * wanted. The Input phase then opens the card and pauses the application, WhilePaused advances it,
 * and Requests runs the queued callbacks. `showing` spans all of this and keeps a second
 * advertisement from starting.
 */
#include "platform/sdk/ads/AdMediation.h"

#include "platform/base/Enum.h"
#include "platform/scene/assets/Resources.h"
#include "platform/sdk/ads/TestAdCard.h"

namespace Platform {
namespace {

constexpr char CardTemplate[] = "Sdk/TestAdCard";
constexpr char BannerTemplate[] = "Sdk/TestBanner";

/// Empty, after a logged error, when there is no such template.
Ref<SceneObject> Instantiate(const std::string& path) {
    const Ref<SceneObject> source = GetResources().Load<SceneObject>(path);
    if (!source) {
        Log::Error("The test advertisement needs the template {}", path);
        return {};
    }
    const Ref<SceneObject> copy = source->Clone();
    copy->KeepAcrossScenes();
    return copy;
}

} // namespace

AdMediation::AdMediation() {
    Engine& engine = Engine::Current();
    engine.At(FramePhase::Input).Add(this, &AdMediation::OpenCard);
    engine.At(FramePhase::WhilePaused).Add(this, &AdMediation::RunCard);
    engine.At(FramePhase::Requests).Add(this, &AdMediation::Deliver);
}

void AdMediation::Initialize() {
    pending.push_back([this] { OnInitialized.Invoke(); });
}

void AdMediation::ShowMediationDebugger() const {
    Log::Info(
        "Mediation debugger: test advertisements only; key set: {}, consent: {}, supply: {}, "
        "loaded: {}",
        hasKey, hasUserConsent, EnumName(supply), loaded.size());
}

void AdMediation::Load(AdFormat format, const std::string& adUnit) {
    pending.push_back([this, ad = Ad(format, adUnit)] { FinishLoad(ad); });
}

// Runs from the queue, so the supply that counts is the one at delivery, not at the call to Load.
// Loading the same unit twice before showing it still leaves one advertisement.
void AdMediation::FinishLoad(const Ad& ad) {
    const auto& [format, adUnit] = ad;
    if (supply == AdSupply::None)
        return CallbacksOf(format).OnLoadFailed.Invoke(adUnit, AdErrors::NoFill);
    loaded.insert(ad);
    CallbacksOf(format).OnLoaded.Invoke(adUnit);
}

bool AdMediation::IsReady(AdFormat format, const std::string& adUnit) const {
    return !showing && loaded.contains({format, adUnit});
}

void AdMediation::Show(AdFormat format, const std::string& adUnit) {
    const Ad ad(format, adUnit);
    if (!IsReady(format, adUnit))
        return FailToDisplay(ad, AdErrors::NotReady);
    loaded.erase(ad);
    // Set here and not when the card opens, so that another Show in the same frame is answered
    // with NotReady.
    showing = true;
    toOpen = ad;
}

void AdMediation::FailToDisplay(const Ad& ad, int error) {
    pending.push_back(
        [this, ad, error] { CallbacksOf(ad.first).OnFailedToDisplay.Invoke(ad.second, error); });
}

void AdMediation::OpenCard() {
    if (!toOpen)
        return;
    const Ad ad = *std::exchange(toOpen, {});
    // A supply of Fail takes the same path as a missing template: no card, and CannotDisplay for
    // the caller.
    const Ref<SceneObject> object = supply == AdSupply::Fail ? nullptr : Instantiate(CardTemplate);
    card = object ? object->GetComponent<TestAdCard>() : nullptr;
    if (!card) {
        // Cleared before the failure is queued, so the handler may show another loaded
        // advertisement.
        showing = false;
        return FailToDisplay(ad, AdErrors::CannotDisplay);
    }

    card->OnClicked.Add(this, [this, ad] { CallbacksOf(ad.first).OnClicked.Invoke(ad.second); });
    card->OnClosed.Add(this, [this, ad] { CloseCard(ad); });
    // The reward hangs on the card's finish, not on its closing, so a player who closes early gets
    // none.
    if (ad.first == AdFormat::Rewarded)
        card->OnFinished.Add(this, [this, ad] { OnReceivedReward.Invoke(ad.second, {"test", 1}); });
    card->Play(ad.first == AdFormat::Rewarded);
    Engine::Current().SetPaused(PauseReason::Advertisement, true);
    CallbacksOf(ad.first).OnDisplayed.Invoke(ad.second);
}

void AdMediation::RunCard() {
    if (card)
        card->Advance();
}

void AdMediation::CloseCard(const Ad& ad) {
    // `card` is emptied first, so RunCard finds nothing to advance afterwards.
    std::exchange(card, {})->Owner().Destroy();
    pending.push_back([this, ad] {
        // Until this runs from the queue, IsReady stays false. It comes before OnHidden so that a
        // handler can show the next advertisement at once.
        showing = false;
        CallbacksOf(ad.first).OnHidden.Invoke(ad.second);
    });
    Engine::Current().SetPaused(PauseReason::Advertisement, false);
}

void AdMediation::CreateBanner(const std::string& adUnit) {
    Banner& banner = banners[adUnit];
    // A repeated call keeps the existing banner, and tries again if the template could not be
    // loaded before.
    if (!banner.object)
        banner.object = Instantiate(BannerTemplate);
    SetBannerShown(adUnit, banner.shown);
}

void AdMediation::SetBannerShown(const std::string& adUnit, bool shown) {
    Banner& banner = banners[adUnit];
    // Remembered even without an object, so a banner asked for before its creation appears as soon
    // as CreateBanner runs.
    banner.shown = shown;
    if (banner.object)
        banner.object->SetActive(shown);
}

void AdMediation::SetSupply(AdSupply newSupply) {
    supply = newSupply;
    if (supply == AdSupply::None)
        loaded.clear();
}

AdCallbacks& AdMediation::CallbacksOf(AdFormat format) {
    return format == AdFormat::Rewarded ? rewarded : interstitial;
}

void AdMediation::Deliver() {
    // The queue is swapped out first: a callback that calls Load or Show adds to the new list,
    // which waits for the next delivery and does not disturb this loop.
    for (const auto& callback : std::exchange(pending, {}))
        Log::Guard(callback);
}

} // namespace Platform
