#pragma once

#include "kernel/services/cloud/IProgressTracker.h"
#include "platform/widgets/Pointer.h"
#include "ui/windows/Window.h"

namespace Platform {
class CanvasGroup;
} // namespace Platform

namespace CorvexFramework::Utils::UI {
class ElementSet;
} // namespace CorvexFramework::Utils::UI

namespace CorvexFramework::ProgressTracker::UI {

/// Lists achievements and quests on two tabs, and reopens on the one chosen last. It keeps to the
/// tracker with which it is first shown.
class ProgressTrackerWindow final : public Windows::WindowWithArgs<Ref<IProgressTracker>> {
public:
    static void Describe(TypeBuilder<ProgressTrackerWindow>& type);

private:
    void Init(Windows::WindowsManager& manager) override;
    void OnStartShowing(const Ref<IProgressTracker>& tracker) override;
    void EachFrame() override;

    void RefreshCreditsIfStale(IProgressTracker& tracker);
    void SelectAchievements();
    void SelectQuests();
    void SetTabSelected(Button& button, CanvasGroup& panel, bool selected) const;
    /// Reloads the achievements behind the loading icon, whichever panel is given.
    void ShowPanel(const Ref<CanvasGroup>& panel);
    void RefreshAchievements();
    void RefreshQuests();

    Ref<CanvasGroup> achievementsPanel, questsPanel, loadingIcon;
    Ref<Utils::UI::ElementSet> achievementsSet, questsSet;
    /// May be empty: the window's own close button hides it too.
    Ref<Button> closeReconnectButton;
    Ref<Button> questsButton, achievementsButton;
    Color selectedColor{0, 1, 0, 1}, unselectedColor;

    Ref<IProgressTracker> progressTracker;
    /// In real time.
    double lastRefreshTime = 0;
    bool loading = false;
};

/// Opens the window when its object is clicked. Without a tracker it switches that object off.
class OpenProgressTrackerButton final : public Component, public virtual IPointerClickHandler {
public:
    static void Describe(TypeBuilder<OpenProgressTrackerButton>& type);

    void OnPointerClick(const PointerEvent&) override;

private:
    void WhenEnabled() override;
};

} // namespace CorvexFramework::ProgressTracker::UI
