#pragma once

#include "kernel/module/ModuleLink.h"
#include "kernel/services/marketing/IAdsManager.h"

namespace CorvexFramework::AdsMediator {

class AdsMediatorConfig final : public ModuleConfig {
public:
    static void Describe(TypeBuilder<AdsMediatorConfig>& type);

    /// In the order of preference.
    std::vector<ModuleLink> adManagers;
};

/// Puts several ads modules behind one interface. A request goes to the first that is ready for it,
/// and never waits for one to be. A child that cannot serve is logged and left out.
class AdsMediator final : public Module, public IAdsManager {
public:
    static void Describe(TypeBuilder<AdsMediator>& type);

    bool IsRewardedReady() const override;
    /// With none ready, the first child answers by its own rules.
    IPromise<RewardedShowResult> ShowRewarded(const std::string& placementId) override;
    /// With none ready, false at once, and no window.
    IPromise<bool> ShowRewardedWithLoadingWindow(const std::string& placementId) override;

    bool IsInterstitialReady() const override;
    IPromise<> ShowInterstitial(const std::string& placementId) override;

    bool IsBannerEnabled() const override;
    /// Mirrors every value that any child sets.
    IStatefulEvent<bool>& BannerShown() override { return bannerShown; }
    void SetBannerShown(bool shown) override;

private:
    IPromise<> GetInitPromise() override;
    /// One after another, each when the one before has initialised or failed.
    void CreateChildrenFrom(std::size_t index, Promise<> allCreated);
    IPromise<Ref<IModule>> CreateChild(const ModuleLink& link) const;
    void AddChild(const Ref<IAdsManager>& child);
    Ref<IAdsManager> FirstThat(bool (IAdsManager::*holds)() const) const;

    Ref<AdsMediatorConfig> config;
    StatefulEvent<bool> bannerShown;
    std::vector<Ref<IAdsManager>> managers;
};

} // namespace CorvexFramework::AdsMediator
