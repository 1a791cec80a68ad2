/*
 * Boots an application around an ads module and turns the events of that module into short
 * strings, so that a test can compare order and content in one list. BootAds has to run before
 * `ads` is used, since it fetches the module and attaches the listeners. Tests then step time,
 * read or take the strings, and look into promises with ResultOf.
 */
#pragma once

#include "ads/RegisterTypes.h"
#include "kernel/services/marketing/IAdsManager.h"
#include "modules/RegisterTypes.h"
#include "modules/timer/CoroutineTimer.h"
#include "support/AppTest.h"

namespace Testing {

/// An application with the packaged assets, which notes what its ads module raises.
class AdsTest : public AppTest {
protected:
    using Result = RewardedShowResult;

    AdsTest() {
        RegisterModulesTypes(GetTypes());
        RegisterAdsTypes(GetTypes());
        UsePackagedAssets();
    }

    /// Adds a timer to `modules`. The first ads module among them becomes `ads`.
    Ref<IBoot> BootAds(std::vector<ModuleLink> modules) {
        modules.push_back(Use<ITimer, CoroutineTimer::CoroutineTimer>());
        const Ref<IBoot> boot = Boot(modules);
        // The module exists only after the boot, so whatever it raises during the boot is not in
        // `events`.
        ads = Get<IAdsManager>();
        const auto note = [this](std::string what) {
            // `what` is copied into the listener, because the listener outlives this call.
            // Placement "a" with "attempt" becomes "attempt a".
            return [this, what](const std::string& id) { events.push_back(what + " " + id); };
        };
        ads->OnRewardedAttemptToShow.Add(note("attempt"));
        ads->OnRewardedShowStarted.Add(note("started"));
        ads->OnRewardedSuccessfully.Add(note("success"));
        ads->OnRewardedClosed.Add(note("closed"));
        ads->OnRewardedAdLoaded.Add([this] { events.push_back("loaded"); });
        ads->OnInterstitialWatched.Add([this] { events.push_back("interstitial"); });
        ads->OnRewardedError.Add([this](const RewardedAdErrorArgs& error) {
            events.push_back("error " + error.placementId + error.errorType + error.errorMessage);
        });
        return boot;
    }

    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

    /// None unless it has resolved.
    template <class T>
    static std::optional<T> ResultOf(const IPromise<T>& promise) {
        std::optional<T> result;
        // The callback writes to a local by reference, so it may only be given to a promise that
        // has settled. On a pending one it would run after this function had returned.
        if (!promise.IsPending())
            promise.Done([&](const T& value) { result = value; });
        return result;
    }

    Ref<IAdsManager> ads;
    std::vector<std::string> events;
};

} // namespace Testing
