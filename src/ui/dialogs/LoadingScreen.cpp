/*
 * Shows and hides the loading screen without an animation, so both promises come back already
 * resolved. SetLoadProgress only stores a target, and EachFrame moves the bar towards it.
 */
#include "ui/dialogs/LoadingScreen.h"

#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace CorvexFramework::Utils::UI {

namespace {

/// The share of the remaining way that the bar covers in a second, at a steady pace.
constexpr float EasingRate = 5;

} // namespace

void LoadingScreen::Describe(TypeBuilder<LoadingScreen>& type) {
    type.Base<Component>()
        .Base<ILoadingScreen>()
        .Field("loadingBar", &LoadingScreen::loadingBar)
        .Field("versionText", &LoadingScreen::versionText);
}

IPromise<> LoadingScreen::Show() {
    if (loadingBar)
        loadingBar->SetFillAmount(0);
    Owner().SetActive(true);
    return Promise<>::Resolved();
}

IPromise<> LoadingScreen::Hide() {
    Owner().SetActive(false);
    return Promise<>::Resolved();
}

void LoadingScreen::SetVersion(const std::string& version) {
    if (versionText)
        versionText->SetText(version);
}

void LoadingScreen::EachFrame() {
    if (!loadingBar)
        return;
    // At 0.02 seconds a frame the share is 0.1, which takes a bar at 0.5 with a target of 1 to
    // 0.55. A frame of 0.5 seconds would give 2.5, and the clamp makes it land on the target
    // instead of overshooting.
    const float share = Clamp01(EasingRate * GetClock().DeltaTime());
    loadingBar->SetFillAmount(std::lerp(loadingBar->FillAmount(), currentLoadingProgress, share));
}

} // namespace CorvexFramework::Utils::UI
