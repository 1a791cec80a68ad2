/*
 * Works out the progress, status and reward of achievements and quests by setting a player's
 * record against the settings of the same item. The records hold no settings, so each rule is
 * handed the config and casts it by reference to its own kind. The achievement rules that take a
 * config share one lookup of the current step, and a null from it means that no step is left to
 * work on. Quest status is the one rule here that reads the server's clock, and it may also change
 * the record it is asked about.
 */
#include "kernel/services/cloud/ProgressItems.h"

#include "kernel/App.h"
#include "kernel/services/IServerTime.h"

namespace CorvexFramework::SharedData {

namespace {

using StepConfig = AchievementConfig::StepConfig;

const std::vector<StepConfig>& StepsOf(const ProgressItemConfig& config) {
    return dynamic_cast<const AchievementConfig&>(config).steps;
}

const QuestConfig& AsQuest(const ProgressItemConfig& config) {
    return dynamic_cast<const QuestConfig&>(config);
}

bool IsIndex(int index, std::size_t size) {
    return index >= 0 && static_cast<std::size_t>(index) < size;
}

/// Null unless both the record and the config have the current step.
const StepConfig* CurrentStepConfig(const AchievementData& data, const ProgressItemConfig& config) {
    const std::vector<StepConfig>& steps = StepsOf(config);
    // The shorter of the two lists is the limit, so a non-null result also tells the callers that
    // they may index `data.steps` with `currentStep`. With three configured steps and one
    // recorded, index 1 gives null.
    return IsIndex(data.currentStep, std::min(steps.size(), data.steps.size()))
               ? &steps[data.currentStep]
               : nullptr;
}

} // namespace

void ProgressItemConfig::Describe(TypeBuilder<ProgressItemConfig>& type) {
    type.Field("id", &ProgressItemConfig::id)
        .Field("titleKey", &ProgressItemConfig::titleKey)
        .Field("descriptionKey", &ProgressItemConfig::descriptionKey)
        .Field("icon", &ProgressItemConfig::icon);
}

void AchievementData::Step::Describe(TypeBuilder<Step>& type) {
    type.Field("rewardClaimed", &Step::rewardClaimed).Field("progress", &Step::progress);
}

void AchievementData::Describe(TypeBuilder<AchievementData>& type) {
    type.Field("steps", &AchievementData::steps)
        .Field("currentStep", &AchievementData::currentStep)
        .Field("id", &AchievementData::id);
}

AchievementData::Step& AchievementData::GetCurrentStep() {
    if (!IsIndex(currentStep, steps.size()))
        throw ArgumentOutOfRangeError(
            fmt::format("Achievement {} has no step {}", id, currentStep));
    // The reference points into `steps`, so adding a step may leave it dangling.
    return steps[currentStep];
}

ProgressAmount AchievementData::GetProgress(const ProgressItemConfig& config) const {
    if (const StepConfig* step = CurrentStepConfig(*this, config))
        return {steps[currentStep].progress, step->targetAmount};
    // With no current step, the last target fills both numbers: a final target of 50 reads as 50
    // of 50, and a config without steps as 0 of 0.
    const int lastTarget = StepsOf(config).empty() ? 0 : StepsOf(config).back().targetAmount;
    return {lastTarget, lastTarget};
}

float AchievementData::GetProgressNormalized(const ProgressItemConfig& config) const {
    const StepConfig* step = CurrentStepConfig(*this, config);
    if (!step)
        return 1;
    // Measured from the step's own start, unlike GetProgress: a step from 10 to 20 with progress
    // 15 gives 0.5 here, but 15 of 20 there.
    return InverseLerp(static_cast<float>(step->startAmount),
                       static_cast<float>(step->targetAmount),
                       static_cast<float>(steps[currentStep].progress));
}

ProgressItemStatus AchievementData::GetStatus(const ProgressItemConfig& config) {
    const StepConfig* step = CurrentStepConfig(*this, config);
    // The null test must come first, because only a found step makes the index valid. A claimed
    // step is Rewarded whatever its progress.
    if (!step || steps[currentStep].rewardClaimed)
        return ProgressItemStatus::Rewarded;
    return steps[currentStep].progress >= step->targetAmount ? ProgressItemStatus::Completed
                                                             : ProgressItemStatus::Active;
}

int AchievementData::GetReward(const ProgressItemConfig& config) const {
    const StepConfig* step = CurrentStepConfig(*this, config);
    return step ? step->reward : 0;
}

void AchievementConfig::StepConfig::Describe(TypeBuilder<StepConfig>& type) {
    type.Field("reward", &StepConfig::reward)
        .Field("startAmount", &StepConfig::startAmount)
        .Field("targetAmount", &StepConfig::targetAmount);
}

void AchievementConfig::Describe(TypeBuilder<AchievementConfig>& type) {
    type.Base<ProgressItemConfig>()
        .Field("steps", &AchievementConfig::steps)
        .Field("allowOvershoot", &AchievementConfig::allowOvershoot);
}

AchievementData AchievementConfig::CreateAchievement() const {
    AchievementData data;
    data.id = id;
    // The first step begins at its configured start, so that its normalized progress is 0 even
    // when the start is not. One step is recorded even for a config without any, which keeps
    // GetCurrentStep from throwing on a new record.
    data.steps.push_back({.progress = steps.empty() ? 0 : steps.front().startAmount});
    return data;
}

void QuestData::Describe(TypeBuilder<QuestData>& type) {
    type.Field("unlockTimestamp", &QuestData::unlockTimestamp)
        .Field("id", &QuestData::id)
        .Field("rewardClaimed", &QuestData::rewardClaimed)
        .Field("progress", &QuestData::progress)
        .Field("completedTimesAmount", &QuestData::completedTimesAmount);
}

ProgressAmount QuestData::GetProgress(const ProgressItemConfig& config) const {
    return {progress, AsQuest(config).targetAmount};
}

float QuestData::GetProgressNormalized(const ProgressItemConfig& config) const {
    const int target = AsQuest(config).targetAmount;
    // A target of 0 counts as reached, which also avoids dividing by zero. Nothing is clamped: 15
    // of 10 gives 1.5.
    return target == 0 ? 1 : static_cast<float>(progress) / static_cast<float>(target);
}

ProgressItemStatus QuestData::GetStatus(const ProgressItemConfig& config) {
    const QuestConfig& quest = AsQuest(config);
    if (rewardClaimed) {
        // For a repeatable quest the query itself clears the flag in the record, so this method
        // cannot be const. Progress and the timestamp stay as they are.
        rewardClaimed = !quest.repeatable;
        return rewardClaimed ? ProgressItemStatus::Rewarded : ProgressItemStatus::Active;
    }
    // The zero test comes first, so a quest without a cooldown never asks for the server time. The
    // stamp itself still belongs to the cooldown: with 1000, second 1000 is OnCooldown and 1001 is
    // not.
    if (unlockTimestamp != 0 && App::Core()->ServerTime()->Now().Value() <= unlockTimestamp)
        return ProgressItemStatus::OnCooldown;
    return progress >= quest.targetAmount ? ProgressItemStatus::Completed
                                          : ProgressItemStatus::Active;
}

int QuestData::GetReward(const ProgressItemConfig& config) const {
    return AsQuest(config).reward;
}

void QuestConfig::Describe(TypeBuilder<QuestConfig>& type) {
    type.Base<ProgressItemConfig>()
        .Field("targetAmount", &QuestConfig::targetAmount)
        .Field("autoStart", &QuestConfig::autoStart)
        .Field("questsToUnlock", &QuestConfig::questsToUnlock)
        .Field("repeatable", &QuestConfig::repeatable)
        .Field("cooldownHours", &QuestConfig::cooldownHours)
        .Field("reward", &QuestConfig::reward);
}

QuestData QuestConfig::CreateQuest() const {
    QuestData data;
    data.id = id;
    // The defaults make the new quest Active, or Completed at once when its target is 0.
    return data;
}

} // namespace CorvexFramework::SharedData
