/*
 * Runs quests that count finished runs and are renewed when a period ends. The clock is itself a
 * property, with the period's end as its target, so the check that unlocks quests also reports
 * that time is up. CreateNewQuests works out the end, forgets outdated claims and fills the engine
 * again. The end and the run count are kept in the inventory, from which Init resumes the period.
 */
#include "game/quests/QuestController.h"

#include "game/economy/Inventory.h"

namespace Vaultrix::Scripts {

void QuestController::Describe(TypeBuilder<QuestController>& type) {
    type.Base<BaseAchievementController>()
        .Field("_questDurationTime", &QuestController::_questDurationTime)
        .Field("TimeTag", &QuestController::TimeTag)
        .Field("JumpsTag", &QuestController::JumpsTag);
}

void QuestController::Init(std::shared_ptr<AchievementManager> achievementManager,
                           const Ref<Inventory>& inventory) {
    // Whole seconds are used as a divisor in EndOfPeriod, so a period that truncates to 0 has to
    // be refused here.
    if (QuestDuration() < 1)
        throw ArgumentError("_questDurationTime");
    Attach(std::move(achievementManager), inventory, {TimeTag, JumpsTag});
    _timePropName = "QuestController/" + TimeTag->Name();

    // An end of 0 means that no period has begun. A past end means the stored count belongs to a
    // finished period; this is tested before CreateNewQuests overwrites the end.
    if (const int end = inventory->EndQuestTime_Roblox(); end != 0 && end < CurrentTime())
        inventory->SetJumpsForQuestSession_Roblox(0);
    CreateNewQuests();
    // Follows CreateNewQuests, which clears the engine and defines the quest properties with 0.
    _achievementManager->SetValueWithTag({JumpsTag->Name()},
                                         inventory->JumpsForQuestSession_Roblox());
    _inited = true;
}

int QuestController::EndOfPeriod() const {
    const std::int64_t now = CurrentTime(), stored = _inventory->EndQuestTime_Roblox();
    if (stored >= now)
        return static_cast<int>(stored);
    // Keeps the ends on one grid however late the start is: stored 1000, duration 100 and now 1250
    // give elapsed 50 and a new end of 1300.
    const std::int64_t elapsed = stored == 0 ? 0 : (now - stored) % QuestDuration();
    return Saturate<int>(now + QuestDuration() - elapsed);
}

void QuestController::CreateNewQuests() {
    const int end = EndOfPeriod();
    // The suffix is built from the end still stored, so the old claims have to go before the new
    // end is written. An unchanged end keeps them.
    if (end != _inventory->EndQuestTime_Roblox())
        _inventory->ForgetClaimsEndingWith(QuestConfig::ClaimSuffix(*_inventory));
    _inventory->SetEndQuestTime_Roblox(end);
    _achievementManager->Clear();
    _achievementManager->DefineProperty(_timePropName, CurrentTime(),
                                        Constraint::ACTIVE_IF_GREATER_THAN_OR_EQUALS_TO, end,
                                        {TimeTag->Name()}, true);
    _achievementManager->DefineAchievement(_timePropName, {_timePropName});
    // Comes last: the claim keys contain the new end, and Clear would wipe the definitions.
    InitConfigs();
}

void QuestController::OnEvent(Sender sender, const Event& event) {
    RequireInit();
    if (event.Type == EventType::Rublin)
        OnSendEvent.Invoke(sender, event);
    else if (event.Type == EventType::EnterState &&
             event.As<GameStateEvent>().StateType == GameStateType::OnReward)
        CountRun();
}

void QuestController::CountRun() {
    // The engine gets the run for live progress, the inventory for the next Init.
    _achievementManager->AddValueWithTag({JumpsTag->Name()}, 1);
    _inventory->SetJumpsForQuestSession_Roblox(
        SaturatingAdd(_inventory->JumpsForQuestSession_Roblox(), 1));
}

void QuestController::OnUpdate() {
    if (!_inited)
        return;
    _achievementManager->SetValueWithTag({TimeTag->Name()}, CurrentTime());
    const Achievements reached = UnlockReached();
    if (reached.empty())
        return;
    if (std::ranges::find(reached, _timePropName, &Achievement::Name) != reached.end()) {
        _inventory->SetJumpsForQuestSession_Roblox(0);
        CreateNewQuests();
    }
    _updateEvent.Invoke();
}

std::string QuestController::GetRemainingTime() const {
    if (!_inited)
        return "";
    auto time = _achievementManager->GetPropValuesInAchievement(_timePropName, _timePropName);
    if (time["current"] == 0 || time["target"] == 0)
        return "";
    // Never negative, even when the clock has passed the end. 3725 seconds are shown as
    // "01:02:05".
    const int seconds = std::max(0, SaturatingSubtract(time["target"], time["current"]));
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

} // namespace Vaultrix::Scripts
