/*
 * Shows the configs of one controller at a time as rows, one row for each tag group, with a tab
 * for each of two controllers. Init subscribes to both and opens the achievements tab; ShowTab
 * builds the rows and makes its controller the current one, which EachFrame then polls at an
 * interval. A claim marks the rows as stale, and they are rebuilt after a short wait or when the
 * window is next enabled. A row keeps its config and reads it anew on each Refresh.
 */
#include "game/quests/AchievementWnd_Roblox.h"

#include "platform/widgets/Label.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Slider.h"

namespace Vaultrix::Scripts {
namespace {

/// Of each group, the unclaimed config of the lowest grade, in the order in which the groups occur.
AchievementConfigs NextOfEachGroup(const AchievementConfigs& configs) {
    // A lower grade replaces its group's entry in place, so the group keeps its position. Tag 5
    // grade Two, tag 8 grade One, tag 5 grade One gives tag 5 grade One, then tag 8 grade One.
    AchievementConfigs next;
    for (const Ref<AbsAchievementConfig>& config : configs) {
        if (config->IsClaimed())
            continue;
        // Configs without a tag report 0 and therefore count as one group.
        const auto sameGroup = std::ranges::find(next, config->Tag(), &AbsAchievementConfig::Tag);
        if (sameGroup == next.end())
            next.push_back(config);
        else if (config->Grade() < (*sameGroup)->Grade())
            *sameGroup = config;
    }
    return next;
}

} // namespace

void AchievementItem_Roblox::Describe(TypeBuilder<AchievementItem_Roblox>& type) {
    type.Base<Component>()
        .Field("_icon", &AchievementItem_Roblox::_icon)
        .Field("_title", &AchievementItem_Roblox::_title)
        .Field("_progressText", &AchievementItem_Roblox::_progressText)
        .Field("_rewardText", &AchievementItem_Roblox::_rewardText)
        .Field("_slider", &AchievementItem_Roblox::_slider)
        .Field("_claimButton", &AchievementItem_Roblox::_claimButton)
        .Field("_stars", &AchievementItem_Roblox::_stars)
        .Method("OnClaimClicked", &AchievementItem_Roblox::OnClaimClicked);
}

void AchievementItem_Roblox::Init(const Ref<AbsAchievementConfig>& config) {
    if (!config)
        throw ArgumentNullError("config");
    _config = config;
    Refresh();
}

void AchievementItem_Roblox::Refresh() {
    // The widget handles are dereferenced here without a test, so the row template has to have
    // them bound.
    Config().Set(*_title, *_icon, *_slider, *_progressText, *_rewardText, *_claimButton, _stars);
}

AbsAchievementConfig& AchievementItem_Roblox::Config() const {
    if (!_config)
        throw ArgumentNullError("_config");
    return *_config;
}

void AchievementWnd_Roblox::Describe(TypeBuilder<AchievementWnd_Roblox>& type) {
    type.Base<BaseWnd>()
        .Field("_container", &AchievementWnd_Roblox::_container)
        .Field("_achievementItemTemplate", &AchievementWnd_Roblox::_achievementItemTemplate)
        .Field("_razezozText", &AchievementWnd_Roblox::_razezozText)
        .Field("_timerText", &AchievementWnd_Roblox::_timerText)
        .Field("_achievementButton", &AchievementWnd_Roblox::_achievementButton)
        .Field("_questButton", &AchievementWnd_Roblox::_questButton)
        .Field("_updateInterval", &AchievementWnd_Roblox::_updateInterval)
        .Method("OnAchievementTabClicked", &AchievementWnd_Roblox::OnAchievementTabClicked)
        .Method("OnQuestsTabClicked", &AchievementWnd_Roblox::OnQuestsTabClicked)
        .Method("OnTradeClick", &AchievementWnd_Roblox::OnTradeClick)
        .Method("OnRefreshItems", &AchievementWnd_Roblox::OnRefreshItems)
        .Method("RebuildItems", &AchievementWnd_Roblox::RebuildItems);
}

void AchievementWnd_Roblox::Init(const Ref<IAchievementController>& achievementController,
                                 const Ref<IAchievementController>& questController) {
    if (!achievementController)
        throw ArgumentNullError("achievementController");
    if (!questController)
        throw ArgumentNullError("questController");
    // Comes after the checks, so an empty handle throws on a repeated call too. Going on would
    // subscribe the window twice and handle each event double.
    if (_inited)
        return;

    _achievementController = achievementController;
    _questController = questController;
    achievementController->Subscribe({this, &AchievementWnd_Roblox::OnEvent});
    questController->Subscribe({this, &AchievementWnd_Roblox::OnEvent});
    // Needs both controllers stored, and sets the current controller that the next line reads.
    OnAchievementTabClicked();
    _razezozText->SetText(std::to_string(_currentController->GetRazezoz()));
    // Set last: until then EachFrame and RebuildItems return early, so neither meets an empty
    // current controller.
    _inited = true;
}

void AchievementWnd_Roblox::OnEvent(Sender, const Event& event) {
    if (event.Type == EventType::AchievementClaimed)
        OnAchievementClaimed(event);
    else if (event.Type == EventType::Rublin)
        _razezozText->SetText(std::to_string(event.As<ValueEvent<int>>().Value));
}

void AchievementWnd_Roblox::ShowTab(const Ref<IAchievementController>& controller) {
    CreateItems(controller);
    // The button of the open tab is switched off, which leaves only the other one to click. The
    // countdown belongs to the quests tab alone.
    const bool showsQuests = controller == _questController;
    _achievementButton->SetInteractable(showsQuests);
    _questButton->SetInteractable(!showsQuests);
    _timerText->Owner().SetActive(showsQuests);
    // A full timer makes the next EachFrame update at once instead of leaving the old countdown up
    // for an interval.
    _timer = _updateInterval;
}

void AchievementWnd_Roblox::CreateItems(const Ref<IAchievementController>& controller) {
    if (!controller)
        throw ArgumentNullError("controller");

    // The old rows last to the end of the frame, and would be drawn above the new ones.
    for (const auto& row : _container->Children())
        row->SetActive(false);
    TransformEx::Clear(*_container);

    for (const Ref<AbsAchievementConfig>& config : NextOfEachGroup(controller->GetConfigItems())) {
        const Ref<SceneObject> row = _achievementItemTemplate->Clone(_container);
        // A clone without the component stays in the container but gets no config.
        if (const auto item = row->GetComponent<AchievementItem_Roblox>())
            item->Init(config);
    }
    // Recorded only after the rows are built, so an exception on the way leaves the earlier
    // controller current and the stale flag as it was.
    _currentController = controller;
    itemsAreStale = false;
}

void AchievementWnd_Roblox::OnRefreshItems() {
    for (const auto& item : _container->GetComponentsInChildren<AchievementItem_Roblox>())
        item->Refresh();
}

void AchievementWnd_Roblox::RebuildItems() {
    if (!_inited)
        return;
    // Set even when the routine is started. Only CreateItems clears it, so a window that is hidden
    // before the wait is over still rebuilds when it is enabled again.
    itemsAreStale = true;
    if (IsRunning())
        StartRoutine(RebuildItemsLater());
}

Routine AchievementWnd_Roblox::RebuildItemsLater() {
    co_await Seconds(0.5f);
    // The controller is read after the wait, so a tab opened in the meantime is the one rebuilt.
    CreateItems(_currentController);
}

void AchievementWnd_Roblox::WhenEnabled() {
    _timer = _updateInterval;
    // The flag is only raised after Init, so a current controller is there to build from. Without
    // it the existing rows are just filled again.
    if (itemsAreStale)
        CreateItems(_currentController);
    else
        OnRefreshItems();
}

void AchievementWnd_Roblox::EachFrame() {
    _timer += GetClock().DeltaTime();
    if (!_inited || _timer < _updateInterval)
        return;
    // Starts from zero and drops the excess: with an interval of 1, a frame of 2.5 seconds causes
    // one update, not two.
    _timer = 0;
    // The update comes first, since quests write the clock into the engine there and the remaining
    // time is computed from that value.
    _currentController->OnUpdate();
    _timerText->SetText(_currentController->GetRemainingTime());
}

} // namespace Vaultrix::Scripts
