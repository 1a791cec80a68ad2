#pragma once

#include "ui/windows/Window.h"

namespace CorvexFramework::Utils::UI {

/// Spins until its promise settles. It hides when that resolves; a rejection turns it into an error
/// message, which the player closes.
class ProcessWindow final : public Windows::WindowWithArgs<IPromise<>> {
public:
    static void Describe(TypeBuilder<ProcessWindow>& type);

private:
    void OnStartShowing(const IPromise<>& promise) override;
    void OnStartHiding() override { process = {}; }
    void EachFrame() override;

    void ShowOutcome();
    void SetFailed(bool failed);

    Ref<SceneObject> errorPanel;
    Ref<RectTransform> progressIcon;
    Ref<SceneObject> processPanel;
    /// One that the player has walked away from must not end the next.
    IPromise<> process;
};

} // namespace CorvexFramework::Utils::UI
