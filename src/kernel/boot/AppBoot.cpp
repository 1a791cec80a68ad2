/*
 * Starts the application from a scene component and relays the engine's pause, focus and quit
 * calls. WhenCreated checks the settings and then runs the hooks around StartApp, which passes a
 * context to the CreateApp of the subclass. Restart takes the same StartApp path after
 * App::Unload, with a coroutine in between that polls IsReadyToRestart. The engine's calls count
 * only while App::Initialized holds, and ignoreNextPauseEvent is shared by the pause handling, a
 * timer wait and the restart.
 */
#include "kernel/boot/AppBoot.h"

#include "kernel/services/ITimer.h"

namespace CorvexFramework::Core {

namespace {

/// Empty during a restart too.
Ref<ITimer> CurrentTimer() {
    const Ref<IApp> app = App::Core();
    return app ? app->Timer() : nullptr;
}

/// An application without a timer does not wait.
IPromise<> WaitForNextFrame() {
    const Ref<ITimer> timer = CurrentTimer();
    return timer ? timer->WaitForNextFrame() : Promise<>::Resolved();
}

} // namespace

void AppBoot::Describe(TypeBuilder<AppBoot>& type) {
    type.Base<Component>().Base<IBoot>().Field("debugMode", &AppBoot::debugMode);
}

IPromise<> AppBoot::BootUp(const Type& bootType) {
    const auto booted = Promise<>::Create();
    // Switched on last, since modules that start at once finish inside the creation hook.
    const Ref<SceneObject> object = SceneObject::Create(bootType.Name());
    object->SetActive(false);
    object->AddComponent(bootType).As<IBoot>()->OnInitialized.Add([booted] {
        // OnInitialized is raised again after a restart, but a promise settles once, so later
        // rounds are skipped.
        if (booted.IsPending())
            booted.Resolve();
    });
    object->SetActive(true);
    return booted;
}

void AppBoot::WhenCreated() {
    if (!IsSetUpValid())
        return Log::Error("Setup is invalid.");

    Owner().KeepAcrossScenes();
    OnAppWillBoot();
    // Subscribed before StartApp, or the progress of modules that start at once would be missed.
    App::InitPromise().Progress(this, &AppBoot::OnLoadingProgressChanged);
    StartApp().Always(this, [this] {
        OnInitialized.Invoke();
        OnAppInitialized();
    });
}

bool AppBoot::IsSetUpValid() const {
    const BootConfig& config = BootConfig::Main();
    if (!config.modulesManifest.Value()) {
        Log::Error("ModuleManifest not found: {}", config.modulesManifest.ToString());
        return false;
    }
    // Only the link is checked here, whereas the manifest above is fetched, because StartApp
    // passes it on.
    if (!config.globalConfig.HasValue()) {
        Log::Error("GlobalConfig not found: {}", config.globalConfig.ToString());
        return false;
    }
    return true;
}

IPromise<> AppBoot::StartApp() {
    return CreateApp({this, GetLogger(), BootConfig::Main().modulesManifest.Value(), debugMode});
}

Ref<ILogger> AppBoot::GetLogger() {
    const Ref<ILogger> own = GetComponent<ILogger>();
    // The fallback points at a member, so it lives exactly as long as this component.
    return own ? own : Ref<ILogger>(&engineLogger);
}

Ref<GlobalConfig> AppBoot::GlobalConfig() const {
    return BootConfig::Main().globalConfig.Value();
}

Ref<BaseGameConfig> AppBoot::GetGameConfig() const {
    return BootConfig::Main().gameConfig.Value();
}

void AppBoot::WhenPaused(bool paused) {
    if (!App::Initialized())
        return;
    if (paused) {
        if (!ignoreNextPauseEvent)
            RaisePaused();
        return;
    }
    // The flag is read now and not in the callback, because the wait below clears it.
    if (!ignoreNextPauseEvent) {
        WaitForNextFrame().Done(this, [this] {
            OnResumed.Invoke();
            OnAppResumed();
        });
    }
    WaitForNextFrame().Done(this, &AppBoot::StopIgnoringPauses);
}

void AppBoot::WhenFocused(bool focused) {
    if (!App::Initialized())
        return;
    if (focused) {
        WaitForNextFrame().Done(this, [this] {
            OnFocused.Invoke(true);
            OnAppFocusChanged(true);
        });
    } else {
        OnAppFocusChanged(false);
        OnFocused.Invoke(false);
    }
}

void AppBoot::WhenQuitting() {
    // Does not look at ignoreNextPauseEvent, so an ignored pause never silences quitting.
    if (App::Initialized())
        RaisePaused();
}

void AppBoot::RaisePaused() {
    OnPaused.Invoke();
    OnAppPaused();
}

void AppBoot::IgnoreNextPauseEvent() {
    ignoreNextPauseEvent = true;
    // Ends the ignoring even if no pause follows. Without a timer the flag stays set until the
    // next resume or restart.
    if (const Ref<ITimer> timer = CurrentTimer())
        timer->WaitFor(1).Done(this, &AppBoot::StopIgnoringPauses);
}

IPromise<> AppBoot::Restart() {
    const auto restarted = Promise<>::Create();
    StartRoutine(RunRestart(restarted));
    return restarted;
}

Routine AppBoot::RunRestart(Promise<> restarted) {
    OnAppWillBeRestarted();
    // App::Create builds nothing while an application exists, so the old one has to go before
    // StartApp.
    App::Unload();
    while (!IsReadyToRestart())
        co_await NextFrame();

    // The wait that would have done this ends with the old timer.
    StopIgnoringPauses();
    StartApp().Done(this, [this, restarted] {
        OnAppInitialized();
        OnInitialized.Invoke();
        restarted.Resolve();
    });
}

void AppListener::Describe(TypeBuilder<AppListener>& type) {
    type.Base<Component>();
}

void AppListener::FirstFrame() {
    // A listener added after start-up still gets its call, since the state has already been
    // reached.
    App::WaitForState(AppState::ModulesInitialized, this, &AppListener::OnAppInitialized);
}

} // namespace CorvexFramework::Core
