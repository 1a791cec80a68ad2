#pragma once

#include "game/common/Events.h"
#include "platform/scene/assets/Asset.h"

namespace CorvexFramework::Core {
class IAdsManager;
}

/// The game's view of advertisements. What becomes of one arrives as events with no sender.
class AdProvider : public virtual Platform::Object {
public:
    using Listener = Vaultrix::Scripts::EventHandler;

    virtual void Subscribe_Banner(Listener listener) = 0;
    virtual void Subscribe_Interstitial(Listener listener) = 0;
    virtual void Subscribe_Rewarded(Listener listener) = 0;
    virtual void Unsubscribe_Interstitial(const Listener& listener) = 0;
    virtual void Unsubscribe_Rewarded(const Listener& listener) = 0;
    virtual void Unsubscribe_Banner(const Listener& listener) = 0;

    virtual void LoadBanner() = 0;
    virtual void LoadInterstitial() = 0;
    virtual void LoadRewarded() = 0;

    virtual bool IsRewardedAvailable() const = 0;
    virtual void ShowRewarded() = 0;
    /// True when the request was passed on.
    virtual bool ShowInterstitial() = 0;

    virtual void ActivateBanner(bool activate) = 0;
    virtual void ActivateInter(bool activate) = 0;
    virtual void ActivateRewarded(bool activate) = 0;

    /// Once a frame.
    virtual void OnUpdate() {}
};

/// The offer rules ask for one, though it has no settings: every player is spared interstitials.
class InterstitialConfig final : public Platform::Asset {
public:
    static void Describe(Platform::TypeBuilder<InterstitialConfig>& type) { type.Base<Asset>(); }
};

namespace Vaultrix::Scripts {

/// Shows advertisements through the application's module, which loads them by itself. Without
/// that module none is ever available.
class AdProvider_Tandrel final : public AdProvider {
public:
    AdProvider_Tandrel();

    void Subscribe_Banner(Listener) override {}
    void Subscribe_Interstitial(Listener) override {}
    void Subscribe_Rewarded(Listener listener) override { OnEvent.Add(std::move(listener)); }
    void Unsubscribe_Interstitial(const Listener&) override {}
    void Unsubscribe_Rewarded(const Listener& listener) override { OnEvent.Remove(listener); }
    void Unsubscribe_Banner(const Listener&) override {}

    void LoadBanner() override {}
    void LoadInterstitial() override {}
    void LoadRewarded() override {}

    bool IsRewardedAvailable() const override;
    /// Raises RewardedVideoOpened, and RewardedVideoClosed if and when the module answers.
    void ShowRewarded() override;
    bool ShowInterstitial() override;

    void ActivateBanner(bool activate) override;
    void ActivateInter(bool activate) override { adsEnabled = activate; }
    void ActivateRewarded(bool) override {}

private:
    Ref<CorvexFramework::Core::IAdsManager> adsManager;
    bool adsEnabled = false;
    EventHandlers OnEvent;
};

/// Pretends to show advertisements. A rewarded one opens but never closes, and so never pays.
class AdProvider_Editor : public AdProvider {
public:
    void Subscribe_Banner(Listener listener) override { OnSendBannerdEvent.Add(listener); }
    void Subscribe_Interstitial(Listener listener) override {
        OnSendInterstitialEvent.Add(listener);
    }
    void Subscribe_Rewarded(Listener listener) override { OnSendRewardedEvent.Add(listener); }
    void Unsubscribe_Interstitial(const Listener& listener) override {
        OnSendInterstitialEvent.Remove(listener);
    }
    void Unsubscribe_Rewarded(const Listener& listener) override {
        OnSendRewardedEvent.Remove(listener);
    }
    void Unsubscribe_Banner(const Listener& listener) override {
        OnSendBannerdEvent.Remove(listener);
    }

    void LoadBanner() override {}
    void LoadInterstitial() override {}
    void LoadRewarded() override {}

    bool IsRewardedAvailable() const override { return true; }
    void ShowRewarded() override;
    bool ShowInterstitial() override;

    void ActivateBanner(bool) override {}
    void ActivateInter(bool) override {}
    void ActivateRewarded(bool) override {}

protected:
    EventHandlers OnSendBannerdEvent, OnSendRewardedEvent, OnSendInterstitialEvent;
};

} // namespace Vaultrix::Scripts
