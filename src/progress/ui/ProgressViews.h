#pragma once

#include "kernel/services/cloud/IProgressTracker.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/controls/Button.h"
#include "ui/lists/StarBar.h"

namespace CorvexFramework::ProgressTracker::UI {

using namespace SharedData;

/// The objects that a row shows in one status. An object may be listed for several.
struct StatusElement {
    static void Describe(TypeBuilder<StatusElement>& type);

    ProgressItemStatus status = ProgressItemStatus::Active;
    std::vector<Ref<SceneObject>> elements;
};

/// A row of the progress window. It exists for achievements and for quests.
template <class Config, class Data>
class BaseProgressView : public Utils::UI::ElementFor<ProgressItem<Config, Data>> {
public:
    using Item = ProgressItem<Config, Data>;

    static void Describe(TypeBuilder<BaseProgressView>& type);

    Event<const Item&> OnClaimClicked;

    Ref<Button> ClaimButton() const { return claimButton; }
    void Init() override;

protected:
    void OnClicked() override {}
    void OnSetUp(const Item& item) override;

    void SetClaimLoading(bool loading);
    /// Waits for the tracker's answer; then shows the row anew, or an error over it.
    void Claim(IPromise<> (IProgressTracker::*claim)(const std::string&), const Item& item);

private:
    void ShowElementsOf(ProgressItemStatus status);

    Ref<SceneObject> claimLoading;
    Ref<Label> title, description, reward, progressText;
    Ref<Image> icon, progressBar;
    Ref<Button> claimButton;
    std::vector<StatusElement> elements;
};

extern template class BaseProgressView<AchievementConfig, AchievementData>;
extern template class BaseProgressView<QuestConfig, QuestData>;

/// Has a star for each step.
class AchievementView final : public BaseProgressView<AchievementConfig, AchievementData> {
public:
    static void Describe(TypeBuilder<AchievementView>& type);

    void Init() override;

private:
    void OnSetUp(const AchievementItem& item) override;
    void HandleClaim(const AchievementItem& item);

    Ref<Utils::UI::StarBar> starBar;
};

/// Counts a cooldown down, also while its window is hidden.
class QuestView final : public BaseProgressView<QuestConfig, QuestData> {
public:
    static void Describe(TypeBuilder<QuestView>& type);

    void Init() override;

private:
    void OnSetUp(const QuestItem& item) override;
    void HandleClaim(const QuestItem& item);
    void HandleTime(std::int64_t now);
    bool IsOnCooldown() const;

    Ref<Label> cooldownText;
};

} // namespace CorvexFramework::ProgressTracker::UI
