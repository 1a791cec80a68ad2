#include "progress/ui/ProgressTrackerWindow.h"

#include "kernel/App.h"
#include "platform/widgets/Canvas.h"
#include "progress/ui/ProgressViews.h"

namespace CorvexFramework::ProgressTracker::UI {

namespace {

constexpr double CreditsStayFreshSeconds = 5;
/// Per second, as a share of the opacity that is left to go.
constexpr float LoadingFadeRate = 5;

} // namespace

void ProgressTrackerWindow::Describe(TypeBuilder<ProgressTrackerWindow>& type) {
    type.Base<Window>()
        .Field("achievementsPanel", &ProgressTrackerWindow::achievementsPanel)
        .Field("questsPanel", &ProgressTrackerWindow::questsPanel)
        .Field("loadingIcon", &ProgressTrackerWindow::loadingIcon)
        .Field("achievementsSet", &ProgressTrackerWindow::achievementsSet)
        .Field("questsSet", &ProgressTrackerWindow::questsSet)
        .Field("closeReconnectButton", &ProgressTrackerWindow::closeReconnectButton)
        .Field("questsButton", &ProgressTrackerWindow::questsButton)
        .Field("achievementsButton", &ProgressTrackerWindow::achievementsButton)
        .Field("selectedColor", &ProgressTrackerWindow::selectedColor)
        .Field("unselectedColor", &ProgressTrackerWindow::unselectedColor);
}

void ProgressTrackerWindow::Init(Windows::WindowsManager& manager) {
    Window::Init(manager);
    for (const Ref<CanvasGroup>& group : {achievementsPanel, questsPanel, loadingIcon}) {
        group->SetAlpha(group == loadingIcon ? 1 : 0);
        group->Owner().SetActive(true);
    }
    questsButton->onClick.Add(this, &ProgressTrackerWindow::SelectQuests);
    achievementsButton->onClick.Add(this, &ProgressTrackerWindow::SelectAchievements);
    if (closeReconnectButton)
        closeReconnectButton->onClick.Add(this, [this] { Hide(); });
    loading = true;
}

void ProgressTrackerWindow::OnStartShowing(const Ref<IProgressTracker>& tracker) {
    RefreshCreditsIfStale(*tracker);
    if (!progressTracker) {
        progressTracker = tracker;
        tracker->OnAchievementUpdated.Add(this, [this](const auto&) { RefreshAchievements(); });
        tracker->OnQuestUpdated.Add(this, [this](const auto&) { RefreshQuests(); });
    }
    if (achievementsPanel->Interactable())
        SelectAchievements();
    else
        SelectQuests();
}

void ProgressTrackerWindow::EachFrame() {
    if (IsShown())
        loadingIcon->SetAlpha(
            Lerp(loadingIcon->Alpha(), loading ? 1 : 0, LoadingFadeRate * GetClock().DeltaTime()));
}

void ProgressTrackerWindow::RefreshCreditsIfStale(IProgressTracker& tracker) {
    const double now = GetClock().RealTime();
    if (now - lastRefreshTime > CreditsStayFreshSeconds) {
        lastRefreshTime = now;
        tracker.RefreshCredits();
    }
}

void ProgressTrackerWindow::SelectAchievements() {
    SetTabSelected(*achievementsButton, *achievementsPanel, true);
    SetTabSelected(*questsButton, *questsPanel, false);
    RefreshAchievements();
}

void ProgressTrackerWindow::SelectQuests() {
    SetTabSelected(*questsButton, *questsPanel, true);
    SetTabSelected(*achievementsButton, *achievementsPanel, false);
    RefreshQuests();
}

void ProgressTrackerWindow::SetTabSelected(Button& button, CanvasGroup& panel,
                                           bool selected) const {
    button.GetComponent<Image>()->SetColor(selected ? selectedColor : unselectedColor);
    panel.SetAlpha(selected ? 1 : 0);
    panel.SetInteractable(selected);
    panel.SetTakesHits(selected);
}

void ProgressTrackerWindow::ShowPanel(const Ref<CanvasGroup>&) {
    loadingIcon->SetAlpha(1);
    loading = true;
    RefreshAchievements();
}

void ProgressTrackerWindow::RefreshAchievements() {
    progressTracker->GetAchievements().Done(this, [this](const auto& items) {
        achievementsSet->SetUp<AchievementView>(items);
        loading = false;
    });
}

void ProgressTrackerWindow::RefreshQuests() {
    progressTracker->GetQuests().Done(this, [this](const auto& items) {
        questsSet->SetUp<QuestView>(items);
        loading = false;
    });
}

void OpenProgressTrackerButton::Describe(TypeBuilder<OpenProgressTrackerButton>& type) {
    type.Base<Component>();
}

void OpenProgressTrackerButton::OnPointerClick(const PointerEvent&) {
    const Ref<IApp> app = App::Core();
    if (const Ref<IProgressTracker> tracker = app ? app->GetModule<IProgressTracker>() : nullptr)
        app->WindowsManager()->Show<ProgressTrackerWindow>(tracker);
}

void OpenProgressTrackerButton::WhenEnabled() {
    App::WaitForState(AppState::ModulesInitialized, this, [this] {
        if (!App::Core()->GetModule<IProgressTracker>())
            Owner().SetActive(false);
    });
}

} // namespace CorvexFramework::ProgressTracker::UI
