#pragma once

#include "foundation/StatefulEvent.h"
#include "kernel/module/BehaviourModule.h"
#include "kernel/services/cloud/ICloudConfigManager.h"
#include "kernel/services/cloud/ICloudScriptManager.h"
#include "kernel/services/cloud/IProgressTracker.h"
#include "kernel/services/cloud/IWalletManager.h"
#include "progress/CloudRecords.h"

namespace CorvexFramework::ProgressTracker {

/// Counts progress on the device and stores it at each pause. A sync compares a checksum with the
/// cloud's copy; when they differ, the copy with the higher score replaces the other as a whole.
class ProgressTracker final : public BehaviourModule, public IProgressTracker {
public:
    struct StepProgress {
        int progress = 0, target = 0, step = 0;

        bool operator==(const StepProgress&) const = default;
    };

    static void Describe(TypeBuilder<ProgressTracker>& type);

    IPromise<std::vector<AchievementItem>> GetAchievements() override;
    IPromise<std::vector<QuestItem>> GetQuests() override;
    IPromise<> IncrementAchievement(const std::string& id, int amount) override;
    IPromise<> IncrementQuest(const std::string& id, int amount) override;
    IPromise<> ClaimAchievementReward(const std::string& id) override;
    IPromise<> ClaimQuestReward(const std::string& id) override;
    ProgressItemStatus GetQuestStatus(const std::string& id) override;
    ProgressItemStatus GetAchievementStatus(const std::string& id) override;
    std::chrono::seconds GetQuestCooldown(const std::string& id) override;
    void RefreshCredits() override;

    /// By the device's clock, where the overload above asks the server time.
    std::chrono::seconds GetQuestCooldown(const QuestData& quest) const;
    /// These two answer -1 throughout for an unknown id.
    ProgressAmount GetQuestProgress(const std::string& id) const;
    StepProgress GetAchievementProgress(const std::string& id) const;
    bool IsAnyRewardAvailable() const;

    /// False for a build newer than the one in the store, and while that cannot be found out.
    IStatefulEvent<bool>& IsAppLive() { return isLive; }

protected:
    IPromise<> GetInitPromise() override;

private:
    template <class Config>
    using ConfigsById = std::map<std::string, Config>;

    // The records on the device: ProgressTracker.cpp.
    const AchievementConfig* GetAhievementConfig(const std::string& id) const;
    const QuestConfig* GetQuestConfig(const std::string& id) const;
    std::shared_ptr<AchievementData> FindAchievementData(const std::string& id) const;
    std::shared_ptr<QuestData> FindQuestData(const std::string& id) const;
    /// These log what is missing.
    std::optional<AchievementItem> TryGetAchievement(const std::string& id) const;
    std::optional<QuestItem> TryGetQuest(const std::string& id) const;
    bool IsComplete(std::string_view kind, const std::string& id, bool hasConfig,
                    bool hasData) const;

    bool IncrementLocalAchievement(const std::string& id, int amount);
    void IncrementLocalQuest(const std::string& id, int amount);
    void UpdateAchievement(const std::string& id, AchievementData data);
    void UpdateQuest(const std::string& id, QuestData data);
    /// Grows with all progress, so it tells which of two copies is ahead.
    int CalculateTotalProgress(const ProgressData& data) const;

    void IndexConfigs();
    void LoadRecords();
    void AddMissingRecords();
    void RepairRecords();
    void RestoreData(ProgressData freshData);
    void Boot_OnPaused();
    void ScheduleQuestNotifications();
    void SaveCache();

    void Log(std::string_view message) const;
    void LogError(std::string_view message) const;

    // The backend: ProgressTracker.Sync.cpp. The promises of the three steps never reject.
    IPromise<> SyncConfig();
    IPromise<> SyncData();
    IPromise<> CheckVersion();
    IPromise<> SyncDataAndCheckVersion();
    void AutoSync();

    void Reconcile(const GetSummaryResponse& cloud, Promise<> sync);
    void Download(Promise<> sync);
    void Upload(Promise<> sync);
    bool IsLiveVersion(const CloudScriptResult<GetVersionResponse>& answer) const;

    template <class Answer>
    IPromise<CloudScriptResult<Answer>> Execute(const char* script, Json argument = {},
                                                bool logStreamEvent = false);
    /// Ends `sync` should the call be rejected.
    template <class Answer>
    IPromise<CloudScriptResult<Answer>> ExecuteForSync(Promise<> sync, const char* script,
                                                       Json argument = {});
    template <class Data>
    IPromise<> Claim(const char* script, const std::string& id, std::shared_ptr<Data> data,
                     void (ProgressTracker::*update)(const std::string&, Data));

    Ref<ICloudScriptManager> cloudScriptManager;
    Ref<ICloudConfigManager> cloudConfigManager;
    Ref<IWalletManager> walletManager;
    ProgressTrackerConfig config;
    ConfigsById<AchievementConfig> achievementConfigs;
    ConfigsById<QuestConfig> questConfigs;
    ProgressData localData;
    /// In real time. None lets the next sync start at once, however young the process is.
    std::optional<double> lastSyncTime;
    StatefulEvent<bool> isLive;
};

} // namespace CorvexFramework::ProgressTracker
