#include "progress/ui/ProgressViews.h"

#include "kernel/App.h"
#include "kernel/services/IServerTime.h"
#include "platform/scene/SetAllActive.h"
#include "ui/dialogs/PopUpWindow.h"
#include "ui/formatting/UIExtentions.h"

namespace CorvexFramework::ProgressTracker::UI {

void StatusElement::Describe(TypeBuilder<StatusElement>& type) {
    type.Field("status", &StatusElement::status).Field("elements", &StatusElement::elements);
}

template <class Config, class Data>
void BaseProgressView<Config, Data>::Describe(TypeBuilder<BaseProgressView>& type) {
    type.template Base<Utils::UI::Element>()
        .Field("claimLoading", &BaseProgressView::claimLoading)
        .Field("title", &BaseProgressView::title)
        .Field("description", &BaseProgressView::description)
        .Field("reward", &BaseProgressView::reward)
        .Field("progressText", &BaseProgressView::progressText)
        .Field("icon", &BaseProgressView::icon)
        .Field("progressBar", &BaseProgressView::progressBar)
        .Field("claimButton", &BaseProgressView::claimButton)
        .Field("elements", &BaseProgressView::elements);
}

template <class Config, class Data>
void BaseProgressView<Config, Data>::Init() {
    Utils::UI::Element::Init();
    claimButton->onClick.Add(this, [this] { OnClaimClicked.Invoke(this->Value()); });
}

template <class Config, class Data>
void BaseProgressView<Config, Data>::OnSetUp(const Item& item) {
    const auto& [config, data] = item;
    const auto [current, target] = data->GetProgress(config);
    const ProgressItemStatus status = data->GetStatus(config);
    const Ref<ILocalizationManager> texts = App::Core()->Local();

    SetClaimLoading(false);
    title->SetText(texts->GetText(config.titleKey, {std::to_string(target)}));
    description->SetText(texts->GetText(config.descriptionKey));
    ShowElementsOf(status);
    reward->SetText(std::to_string(data->GetReward(config)));
    icon->SetSprite(config.icon);
    progressBar->SetFillAmount(data->GetProgressNormalized(config));
    progressText->SetText(fmt::format("{}/{}", current, target));
    claimButton->SetInteractable(status == ProgressItemStatus::Completed);
}

template <class Config, class Data>
void BaseProgressView<Config, Data>::SetClaimLoading(bool loading) {
    claimLoading->SetActive(loading);
    claimButton->SetInteractable(!loading);
}

template <class Config, class Data>
void BaseProgressView<Config, Data>::Claim(
    IPromise<> (IProgressTracker::*claim)(const std::string&), const Item& item) {
    SetClaimLoading(true);
    IProgressTracker& tracker = *App::Core()->GetModule<IProgressTracker>();
    const IPromise<> answer = (tracker.*claim)(std::string(item.config.id));
    answer.Done(this, [this] { OnSetUp(this->Value()); });
    answer.Catch(this, [this](const Exception&) {
        SetClaimLoading(false);
        App::Core()->WindowsManager()->Show<Utils::UI::PopUpWindow>(std::string("generic_error"));
    });
}

template <class Config, class Data>
void BaseProgressView<Config, Data>::ShowElementsOf(ProgressItemStatus status) {
    for (const StatusElement& group : elements)
        SetAllActive(group.elements, false);
    for (const StatusElement& group : elements) {
        if (group.status == status)
            SetAllActive(group.elements, true);
    }
}

template class BaseProgressView<AchievementConfig, AchievementData>;
template class BaseProgressView<QuestConfig, QuestData>;

void AchievementView::Describe(TypeBuilder<AchievementView>& type) {
    type.Base<BaseProgressView>().Field("starBar", &AchievementView::starBar);
}

void AchievementView::Init() {
    BaseProgressView::Init();
    OnClaimClicked.Add(this, &AchievementView::HandleClaim);
}

void AchievementView::OnSetUp(const AchievementItem& item) {
    BaseProgressView::OnSetUp(item);
    const int steps = static_cast<int>(item.config.steps.size());
    const bool rewarded = item.data->GetStatus(item.config) == ProgressItemStatus::Rewarded;
    starBar->Owner().SetActive(steps > 1);
    starBar->SetUp({.current = rewarded ? steps : item.data->currentStep, .total = steps});
}

void AchievementView::HandleClaim(const AchievementItem& item) {
    Claim(&IProgressTracker::ClaimAchievementReward, item);
}

void QuestView::Describe(TypeBuilder<QuestView>& type) {
    type.Base<BaseProgressView>().Field("cooldownText", &QuestView::cooldownText);
}

void QuestView::Init() {
    BaseProgressView::Init();
    OnClaimClicked.Add(this, &QuestView::HandleClaim);
}

void QuestView::OnSetUp(const QuestItem& item) {
    IStatefulEvent<std::int64_t>& now = App::Core()->ServerTime()->Now();
    now.OnValueChanged.Remove(this, &QuestView::HandleTime);
    BaseProgressView::OnSetUp(item);
    if (IsOnCooldown()) {
        now.OnValueChanged.Add(this, &QuestView::HandleTime);
        HandleTime(now.Value());
    }
}

void QuestView::HandleClaim(const QuestItem& item) {
    Claim(&IProgressTracker::ClaimQuestReward, item);
}

void QuestView::HandleTime(std::int64_t now) {
    if (!IsOnCooldown())
        return OnSetUp(Value());
    const std::chrono::seconds left(Value().data->unlockTimestamp - now);
    cooldownText->SetText(Utils::UIExtentions::ToTimerString(left));
}

bool QuestView::IsOnCooldown() const {
    return Value().data->GetStatus(Value().config) == ProgressItemStatus::OnCooldown;
}

} // namespace CorvexFramework::ProgressTracker::UI
