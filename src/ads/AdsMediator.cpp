/*
 * Creates the configured ads modules one by one, then forwards each request to the first child
 * that reports itself ready. `managers` is filled in the order of the configuration, and that
 * order decides who is asked first. The children's events are raised again on the mediator, so
 * listeners need to subscribe only here. Initialisation ends once the last link has been tried,
 * however many of them failed.
 */
#include "ads/AdsMediator.h"

namespace CorvexFramework::AdsMediator {

namespace {

// Raises on `to` whatever `from` raises, with the same arguments. The pointer to member picks the
// same event on both sides, and the parameter pack lets one template serve events of different
// signatures.
template <class... Args>
void Relay(IAdsManager& from, IAdsManager& to, Event<Args...> IAdsManager::*event) {
    (from.*event).Add(&to, [&to, event](Args... args) { (to.*event).Invoke(args...); });
}

} // namespace

void AdsMediatorConfig::Describe(TypeBuilder<AdsMediatorConfig>& type) {
    type.Base<ModuleConfig>().Field("adManagers", &AdsMediatorConfig::adManagers);
}

void AdsMediator::Describe(TypeBuilder<AdsMediator>& type) {
    type.Base<Module>().Base<IAdsManager>().Attribute(Configurable<AdsMediatorConfig>());
}

IPromise<> AdsMediator::GetInitPromise() {
    const auto allCreated = Promise<>::Create();
    config = GetModuleConfig<AdsMediatorConfig>();
    CreateChildrenFrom(0, allCreated);
    return allCreated;
}

void AdsMediator::CreateChildrenFrom(std::size_t index, Promise<> allCreated) {
    // Ends the chain. With two links the calls come with index 0, 1 and 2, and the third resolves
    // the promise; a missing configuration or an empty list resolves it at once.
    if (!config || index >= config->adManagers.size())
        return allCreated.Resolve();

    const IPromise<Ref<IModule>> creation = CreateChild(config->adManagers[index]);
    creation.Catch([index](const Exception& error) {
        Log::Error("Skipping ads module {} of the mediator: {}", index, error.Message());
    });
    // Runs after success and failure alike, since otherwise one failed child would leave
    // `allCreated` unsettled and initialisation unfinished. The null test covers a creation that
    // gave no ads module. The count keeps out a module that is already listed, whose events would
    // otherwise be relayed twice.
    creation.Always(this, [this, index, allCreated](const Ref<IModule>& module) {
        const Ref<IAdsManager> child = module.As<IAdsManager>();
        if (child && !std::ranges::count(managers, child))
            AddChild(child);
        CreateChildrenFrom(index + 1, allCreated);
    });
}

IPromise<Ref<IModule>> AdsMediator::CreateChild(const ModuleLink& link) const {
    // Refusals come back as rejected promises, so they take the same path as a failed creation:
    // logged, then skipped.
    const auto refuse = [](std::string reason) {
        return Promise<Ref<IModule>>::Rejected(ArgumentError(std::move(reason)));
    };
    const Type* implementation = link.ImplementationType();
    if (!implementation)
        return refuse("its link names no known class");
    if (!implementation->Is<IAdsManager>())
        return refuse(implementation->Name() + " is no ads module");
    if (implementation->Is<AdsMediator>())
        return refuse("it is the mediator itself");
    return GetApp().CreateModule(link);
}

void AdsMediator::AddChild(const Ref<IAdsManager>& child) {
    child->BannerShown().OnValueChanged.Add(&bannerShown, &StatefulEvent<bool>::SetValue);
    Relay(*child, *this, &IAdsManager::OnRewardedAdLoaded);
    Relay(*child, *this, &IAdsManager::OnRewardedAttemptToShow);
    Relay(*child, *this, &IAdsManager::OnRewardedClosed);
    Relay(*child, *this, &IAdsManager::OnRewardedError);
    Relay(*child, *this, &IAdsManager::OnRewardedShowStarted);
    Relay(*child, *this, &IAdsManager::OnRewardedSuccessfully);
    Relay(*child, *this, &IAdsManager::OnInterstitialWatched);
    managers.push_back(child);
}

// Takes the question as a pointer to a const method and asks the children in order, stopping at
// the first that says yes. Null means that none did.
Ref<IAdsManager> AdsMediator::FirstThat(bool (IAdsManager::*holds)() const) const {
    const auto first = std::ranges::find_if(
        managers, [&](const Ref<IAdsManager>& child) { return child && (*child.*holds)(); });
    return first == managers.end() ? nullptr : *first;
}

bool AdsMediator::IsRewardedReady() const {
    return static_cast<bool>(FirstThat(&IAdsManager::IsRewardedReady));
}

IPromise<RewardedShowResult> AdsMediator::ShowRewarded(const std::string& placementId) {
    // Without this test, front() below would be called on an empty vector, which is undefined.
    if (managers.empty())
        return Promise<RewardedShowResult>::Resolved(RewardedShowResult::NotReady);
    const Ref<IAdsManager> ready = FirstThat(&IAdsManager::IsRewardedReady);
    // If the first child is not ready but the second is, the second shows. If neither is, the
    // first is asked anyway; an AppLovinMaxManager there answers NotReady and tries to load an
    // advertisement.
    return (ready ? ready : managers.front())->ShowRewarded(placementId);
}

IPromise<bool> AdsMediator::ShowRewardedWithLoadingWindow(const std::string& placementId) {
    const Ref<IAdsManager> ready = FirstThat(&IAdsManager::IsRewardedReady);
    return ready ? ready->ShowRewardedWithLoadingWindow(placementId)
                 : Promise<bool>::Resolved(false);
}

bool AdsMediator::IsInterstitialReady() const {
    return static_cast<bool>(FirstThat(&IAdsManager::IsInterstitialReady));
}

IPromise<> AdsMediator::ShowInterstitial(const std::string& placementId) {
    const Ref<IAdsManager> ready = FirstThat(&IAdsManager::IsInterstitialReady);
    // With none ready the promise is already resolved. It carries no value, so the caller cannot
    // tell this from an interstitial that was shown.
    return ready ? ready->ShowInterstitial(placementId) : Promise<>::Resolved();
}

bool AdsMediator::IsBannerEnabled() const {
    return static_cast<bool>(FirstThat(&IAdsManager::IsBannerEnabled));
}

void AdsMediator::SetBannerShown(bool shown) {
    // Only the first child with a banner is told. `bannerShown` is not set here; it follows when
    // that child reports its change.
    if (const Ref<IAdsManager> child = FirstThat(&IAdsManager::IsBannerEnabled))
        child->SetBannerShown(shown);
}

} // namespace CorvexFramework::AdsMediator
