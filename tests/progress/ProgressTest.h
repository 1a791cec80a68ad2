/*
 * Gives the tracker's tests their settings, module list and helpers. The constructor registers the
 * types and writes default settings, which a test may replace before it boots with the modules
 * listed here. The accessors dereference running modules, so they work only after the boot. The
 * remaining helpers store earlier records, get past the sync throttle or pause the engine.
 */
#pragma once

#include "platform/device/Device.h"
#include "platform/device/Preferences.h"
#include "progress/ProgressTracker.h"
#include "progress/RegisterTypes.h"
#include "support/BackendTest.h"

namespace Testing {

using Tracker = ProgressTracker::ProgressTracker;
using Status = SharedData::ProgressItemStatus;
using namespace std::chrono_literals;

/// A tracker and a wallet, with small items that the server pays for too.
class ProgressTest : public BackendTest {
protected:
    ProgressTest() {
        RegisterProgressTypes(GetTypes());
        Configure("{}");
    }

    /// Lays `changes` over the test's settings.
    void Configure(std::string_view changes) {
        Json settings = Json::Parse(R"({"class": "ProgressTrackerConfig", "achievements": [
            {"id": "run", "titleKey": "Run {0}", "steps": [
                {"reward": 1, "targetAmount": 10}, {"reward": 2, "targetAmount": 20}]},
            {"id": "fly", "titleKey": "Fly {0}", "allowOvershoot": true, "steps": [
                {"reward": 10, "targetAmount": 10},
                {"reward": 20, "startAmount": 5, "targetAmount": 20},
                {"reward": 40, "targetAmount": 30}]}
        ], "quests": [
            {"id": "daily", "titleKey": "Daily {0}", "targetAmount": 5, "reward": 100,
             "autoStart": true, "repeatable": true, "cooldownHours": 2}]})");
        // Each call starts from the defaults, so changes do not add up. An array replaces the
        // whole default array: {"quests": []} removes the daily quest but keeps both achievements.
        settings.Merge(Json::Parse(changes));
        WriteAsset("Configs/ProgressTrackerConfig.json", settings.Dump());
    }

    static std::vector<ModuleLink> Modules(std::vector<ModuleLink> more = {},
                                           std::string behaviour = Link::NullPath) {
        more.push_back(Standard<IWalletManager>("WalletManager"));
        more.push_back(
            Use<IProgressTracker, Tracker>("Configs/ProgressTrackerConfig", std::move(behaviour)));
        return more;
    }

    template <class Interface>
    static ModuleLink Standard(const char* implementation, std::string config = Link::NullPath) {
        // The name is dereferenced without a check, so its type must be registered by then.
        return ModuleLink::Create<Interface>(*GetTypes().Find(implementation), {},
                                             ModuleConfigLink(std::move(config)));
    }

    static Tracker& Progress() { return *Get<Tracker>(); }
    static int Credits() { return Get<IWalletManager>()->Credits().Value(); }

    /// Progress, target and step.
    static std::array<int, 3> StepOf(const std::string& achievement) {
        const auto [progress, target, step] = Progress().GetAchievementProgress(achievement);
        return {progress, target, step};
    }

    /// As an earlier run would have left it.
    static void Store(const std::string& records) {
        Service<Preferences>().SetString("ProgressData", records);
    }

    /// Starts a sync that is not throttled, and waits for its requests.
    void Sync() {
        FinishRequests();
        // Three seconds get past the throttle, where two do not. The increment of 0 changes no
        // progress but still sets off the sync.
        GetClock().Sleep(3);
        Progress().IncrementAchievement("run", 0);
        FinishRequests();
    }

    void PauseAndResume() {
        // Pausing makes the tracker store its records; resuming at once lets the test go on.
        engine->SetPaused(PauseReason::Host, true);
        engine->SetPaused(PauseReason::Host, false);
    }
};

} // namespace Testing
