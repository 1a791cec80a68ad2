#pragma once

#include "kernel/module/IModule.h"
#include "kernel/services/cloud/ProgressItems.h"

#include <chrono>

namespace CorvexFramework::Core {

/// The settings of an item, and the tracker's live record of it.
template <class Config, class Data>
struct ProgressItem {
    Config config;
    std::shared_ptr<Data> data;
};

using AchievementItem = ProgressItem<SharedData::AchievementConfig, SharedData::AchievementData>;
using QuestItem = ProgressItem<SharedData::QuestConfig, SharedData::QuestData>;

/// Achievements and quests, kept on the device and in the cloud, and paid into the wallet.
class IProgressTracker : public virtual IModule {
public:
    static void Describe(TypeBuilder<IProgressTracker>& type) { type.Base<IModule>(); }

    virtual IPromise<std::vector<AchievementItem>> GetAchievements() = 0;
    virtual IPromise<std::vector<QuestItem>> GetQuests() = 0;

    /// These two settle before they return, and reject for an unknown id.
    virtual IPromise<> IncrementAchievement(const std::string& id, int amount) = 0;
    virtual IPromise<> IncrementQuest(const std::string& id, int amount) = 0;

    /// These two ask the backend, which pays.
    virtual IPromise<> ClaimAchievementReward(const std::string& id) = 0;
    virtual IPromise<> ClaimQuestReward(const std::string& id) = 0;

    /// Obsolete for an id that is not configured.
    virtual SharedData::ProgressItemStatus GetQuestStatus(const std::string& id) = 0;
    virtual SharedData::ProgressItemStatus GetAchievementStatus(const std::string& id) = 0;
    /// Zero once it is over.
    virtual std::chrono::seconds GetQuestCooldown(const std::string& id) = 0;
    virtual void RefreshCredits() = 0;

    Event<std::shared_ptr<SharedData::AchievementData>> OnAchievementUpdated;
    Event<std::shared_ptr<SharedData::QuestData>> OnQuestUpdated;
};

/// An optional component beside the tracker that knows of progress made before it existed.
class IProgressRestoreHandler : public virtual Object {
public:
    static void Describe(TypeBuilder<IProgressRestoreHandler>&) {}

    /// These return how much to add to an item that stands at `current`.
    virtual int RestoreAchievements(const std::string& id, int current) = 0;
    virtual int RestoreQuests(const std::string& id, int current) = 0;
};

} // namespace CorvexFramework::Core
