#pragma once

#include "kernel/services/marketing/IAdsManager.h"
#include "ui/windows/Window.h"

namespace CorvexFramework::Utils::UI {

struct AdLoadingArgs {
    std::string placementId;
    /// How long to wait for an advertisement, in unscaled seconds.
    float timeout = 0;
    /// Optional; runs before the result settles.
    Callback<> onTimeout;
    Ref<IAdsManager> adsManager;
};

/// Waits for a rewarded advertisement and shows it. The result is true when it was watched to the
/// end, and false in every other case: none came, it failed, or the player gave up.
class AdLoadingWindow final : public Windows::WindowWithArgsAndResult<AdLoadingArgs, bool> {
public:
    using Args = AdLoadingArgs;

    static void Describe(TypeBuilder<AdLoadingWindow>& type);

private:
    void OnStartShowing(const Args& args) override;
    void OnShown() override;
    void OnStartHiding() override;

    Routine WaitForAdvertisement(std::string placementId);
    void ShowAdvertisement(const std::string& placementId);
    void TimeOut();

    /// From the start of showing until the advertisement, the time-out or the player ends the wait.
    bool isWaiting = false;
};

} // namespace CorvexFramework::Utils::UI
