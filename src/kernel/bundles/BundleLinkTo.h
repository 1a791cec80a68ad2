#pragma once

#include "kernel/bundles/BundleLink.h"
#include "kernel/bundles/BundlesManager.h"

namespace CorvexFramework::Core {

/// A link to an asset, a template or a template's component in a bundle. Copies of a link share
/// what it has loaded. A link class is declared as
///
///     struct DoorBundleLink : BundleLinkTo<Door, DoorBundleLink> {
///         using BundleLinkTo::BundleLinkTo;
///     };
template <class T, class Self>
class BundleLinkTo : public BundleLink {
public:
    using BundleLink::BundleLink;
    static void Describe(TypeBuilder<Self>& type) { type.template Base<BundleLink>(); }

    /// Empty when the bundle or the asset is missing; the next call looks again.
    Ref<T> Value() const {
        if (!state->cachedValue) {
            if (!state->bundle)
                state->bundle = BundlesManager::GetAssetBundleWithDepencencies(BundleName());
            state->cachedValue = BundlesManager::LoadAsset<T>(state->bundle, AssetPathInBundle());
        }
        return state->cachedValue;
    }

    /// Every call returns the promise of the first, even a rejected one, until the value is
    /// unloaded.
    IPromise<Ref<T>> GetValueAsync() const {
        if (!state->loadPromise)
            StartLoading();
        return state->loadPromise;
    }
    IPromise<Ref<T>> GetValueAsync(const Ref<IBundleStorage>&) const { return GetValueAsync(); }

    /// Only forgets the value: the asset is its bundle's, and others may be using it.
    void Unload() {
        if (!state->cachedValue)
            return;
        state->cachedValue = nullptr;
        state->loadPromise = {};
        Link::Reset();
    }

    void UnloadBundle(bool unloadAllLoadedAssets) {
        if (unloadAllLoadedAssets)
            Unload();
        BundlesManager::UndloadBundle(BundleName(), unloadAllLoadedAssets);
        state->bundle = nullptr;
    }

    const Type& ValueType() const override { return TypeOf<T>(); }

    void Reset() override {
        BundleLink::Reset();
        state = std::make_shared<State>();
    }

protected:
    const Type& OwnType() const override { return TypeOf<Self>(); }

private:
    /// A load holds this and not the link, which may move or end meanwhile.
    struct State {
        Ref<AssetBundle> bundle;
        Ref<T> cachedValue;
        IPromise<Ref<T>> loadPromise;
    };

    void StartLoading() const {
        const auto promise = Promise<Ref<T>>::Create();
        state->loadPromise = promise;
        const auto fail = [promise](const Exception& error) { promise.Reject(error); };
        const auto finish = [promise, state = state](const Ref<T>& asset) {
            state->cachedValue = asset;
            promise.Resolve(asset);
        };
        const auto loadAsset = [fail, finish, state = state,
                                path = AssetPathInBundle()](const Ref<AssetBundle>& bundle) {
            state->bundle = bundle;
            BundlesManager::LoadAssetAsync<T>(bundle, path).Then(finish, fail);
        };
        if (state->bundle)
            loadAsset(state->bundle);
        else
            BundlesManager::GetAssetBundleWithDepencenciesAsync(BundleName()).Then(loadAsset, fail);
    }

    std::shared_ptr<State> state = std::make_shared<State>();
};

} // namespace CorvexFramework::Core
