/*
 * Forwards increments to the application's progress tracker, and logs how each returned promise
 * ends.
 */
#include "game/app/PlayfabApp.h"

namespace Vaultrix::Playfab {

namespace {

void LogOutcome(const IPromise<>& report, std::string success) {
    // The text is captured by value because the promise may settle after this function has
    // returned.
    report.Then([success] { Log::Info(success); },
                [](const Exception& failure) { Log::Exception(failure); });
}

} // namespace

void PlayfabBoot::IncrementAchievement(const std::string& id, int value) {
    // The tracker is asked for on each call, so none is kept here.
    if (const auto tracker = PlayfabApp::Main().ProgressTracker())
        LogOutcome(tracker->IncrementAchievement(id, value), id + " incremented");
}

void PlayfabBoot::IncrementQuest(const std::string& id, int value) {
    if (const auto tracker = PlayfabApp::Main().ProgressTracker())
        LogOutcome(tracker->IncrementQuest(id, value), "test quest incremented");
}

} // namespace Vaultrix::Playfab
