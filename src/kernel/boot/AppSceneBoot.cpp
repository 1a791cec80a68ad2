/*
 * Wraps the boot in a loading screen and a main scene that is loaded on top of the first one.
 * OnAppWillBoot finds the screen and shows it, progress calls move its bar, and OnAppInitialized
 * loads the scene before hiding it. A restart starts unloading the scene and shows the screen
 * again, and IsReadyToRestart holds the new application back until that unloading is done.
 */
#include "kernel/boot/AppSceneBoot.h"

#include "platform/device/Device.h"

namespace CorvexFramework::Core {

void AppSceneBoot::Describe(TypeBuilder<AppSceneBoot>& type) {
    type.Base<AppBoot>()
        .Field("mainScene", &AppSceneBoot::mainScene)
        .Field("loadingScreenWrapper", &AppSceneBoot::loadingScreenWrapper,
               CheckInterfaceAttribute{.interfaces = {&TypeOf<ILoadingScreen>}});
}

void AppSceneBoot::OnAppWillBoot() {
    GetScreen().targetFrameRate = targetFrameRate();
    GetScreen().sleepTimeout = sleepTimeout();
    if (loadingScreenWrapper)
        loadingScreen = loadingScreenWrapper->GetComponent<ILoadingScreen>();
    // The screen is optional: when none is found, each later use is skipped or resolves at once.
    if (loadingScreen)
        loadingScreen->SetVersion(Service<Device>().version);
    ShowLoadingScreen();
}

void AppSceneBoot::OnLoadingProgressChanged(float progress) {
    if (loadingScreen)
        loadingScreen->SetLoadProgress(progress);
}

void AppSceneBoot::OnAppInitialized() {
    // The screen is hidden whatever the outcome, so a failed load does not leave it up.
    LoadMainScene().Always(this, [this](bool) {
        HideLoadingScreen();
        OnMainSceneLoaded();
    });
}

void AppSceneBoot::OnAppWillBeRestarted() {
    sceneUnloadOperation = GetWorld().UnloadSceneAsync(mainScene.ToString());
    ShowLoadingScreen();
}

bool AppSceneBoot::IsReadyToRestart() const {
    // No operation means there was nothing to unload, which counts as ready.
    return !sceneUnloadOperation || sceneUnloadOperation->isDone;
}

IPromise<> AppSceneBoot::ShowLoadingScreen() {
    if (!loadingScreen)
        return Promise<>::Resolved();
    // A restart shows the same screen again, so the bar must drop from its last value.
    loadingScreen->SetLoadProgress(0);
    return loadingScreen->Show();
}

IPromise<> AppSceneBoot::HideLoadingScreen() {
    return loadingScreen ? loadingScreen->Hide() : Promise<>::Resolved();
}

IPromise<bool> AppSceneBoot::LoadMainScene() {
    if (mainSceneLoad && mainSceneLoad.IsPending())
        return mainSceneLoad;
    if (!mainScene.HasValue() || GetWorld().IsSceneLoaded(mainScene.ToString()))
        return Promise<bool>::Resolved(true);
    const auto operation = GetWorld().LoadSceneAsync(mainScene.ToString(), LoadSceneMode::Additive);
    // A missing operation counts as loaded, so that start-up goes on.
    if (!operation)
        return Promise<bool>::Resolved(true);

    const auto loaded = Promise<bool>::Create();
    operation->completed.Add([loaded] { loaded.Resolve(true); });
    mainSceneLoad = loaded;
    return loaded;
}

} // namespace CorvexFramework::Core
