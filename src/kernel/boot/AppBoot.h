#pragma once

#include "kernel/App.h"
#include "kernel/boot/IBoot.h"

namespace CorvexFramework::Core {

/// The component of the first scene that creates the application, and then turns the engine's
/// pause, focus and quit calls into the events of IBoot. A game derives AppBootOf.
class AppBoot : public Component, public IBoot {
public:
    static void Describe(TypeBuilder<AppBoot>& type);

    /// Puts a boot component on a new object; resolves when the application has initialised.
    static IPromise<> BootUp(const Type& bootType);
    template <class T>
    static IPromise<> BootUp() {
        return BootUp(TypeOf<T>());
    }

    void IgnoreNextPauseEvent() override;
    IPromise<> Restart() override;
    Ref<Core::GlobalConfig> GlobalConfig() const override;

protected:
    void WhenCreated() override;
    void WhenPaused(bool paused) override;
    void WhenFocused(bool focused) override;
    void WhenQuitting() override;

    /// Logs what the boot settings lack.
    virtual bool IsSetUpValid() const;
    /// The first logger on this object, or else one that writes to the engine's log.
    virtual Ref<ILogger> GetLogger();
    /// Asked each frame between the unloading and the new application.
    virtual bool IsReadyToRestart() const { return true; }

    virtual void OnAppWillBoot() {}
    virtual void OnAppInitialized() {}
    virtual void OnAppPaused() {}
    virtual void OnAppResumed() {}
    virtual void OnAppFocusChanged(bool /*focused*/) {}
    virtual void OnAppWillBeRestarted() {}
    /// From 0 to 1, during the first boot only.
    virtual void OnLoadingProgressChanged(float /*progress*/) {}

private:
    virtual IPromise<> CreateApp(App::Context context) = 0;
    Ref<BaseGameConfig> GetGameConfig() const override;

    IPromise<> StartApp();
    Routine RunRestart(Promise<> restarted);
    void RaisePaused();
    void StopIgnoringPauses() { ignoreNextPauseEvent = false; }

    bool debugMode = false;
    bool ignoreNextPauseEvent = false;
    EngineLogger engineLogger;
};

/// Boots the application class `T`. Subclasses name `Boot` as their base in Describe.
template <class T, std::derived_from<AppBoot> Boot = AppBoot>
class AppBootOf : public Boot {
private:
    IPromise<> CreateApp(App::Context context) final { return T::Create(std::move(context)); }
};

/// A component whose work begins when every module is up.
class AppListener : public Component {
public:
    static void Describe(TypeBuilder<AppListener>& type);

protected:
    void FirstFrame() override;
    virtual void OnAppInitialized() {}
};

} // namespace CorvexFramework::Core
