#pragma once

#include "kernel/boot/AppBoot.h"
#include "kernel/boot/SceneLink.h"
#include "kernel/services/ILoadingScreen.h"
#include "platform/scene/World.h"

namespace CorvexFramework::Core {

/// A boot object that shows a loading screen while the modules start, and then adds the main scene.
/// A game derives AppSceneBootOf.
class AppSceneBoot : public AppBoot {
public:
    static void Describe(TypeBuilder<AppSceneBoot>& type);

protected:
    void OnAppWillBoot() override;
    void OnAppInitialized() override;
    void OnAppWillBeRestarted() override;
    void OnLoadingProgressChanged(float progress) override;
    bool IsReadyToRestart() const override;

    virtual int targetFrameRate() const { return 60; }
    virtual int sleepTimeout() const { return Screen::NeverSleep; }
    virtual IPromise<> ShowLoadingScreen();
    virtual IPromise<> HideLoadingScreen();
    /// Resolves at once when there is no scene to load. Restarts that overlap share one load.
    virtual IPromise<bool> LoadMainScene();
    virtual void OnMainSceneLoaded() {}

private:
    SceneLink mainScene;
    Ref<SceneObject> loadingScreenWrapper;
    Ref<ILoadingScreen> loadingScreen;
    IPromise<bool> mainSceneLoad;
    std::shared_ptr<SceneOperation> sceneUnloadOperation;
};

template <class T>
using AppSceneBootOf = AppBootOf<T, AppSceneBoot>;

/// Where a tool may look for an object to put in a field. These are flags.
enum class InterfaceSearch { None = 0, Scene = 1, Assets = 2 };

/// Tells tools that a field's object must carry one of these interfaces.
struct CheckInterfaceAttribute {
    InterfaceSearch autoSeach = InterfaceSearch::None;
    std::vector<LazyType> interfaces;
};

} // namespace CorvexFramework::Core
