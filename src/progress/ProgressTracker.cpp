/*
 * Keeps the player's achievement and quest records on the device and answers questions about them.
 * Start-up loads the config, then the records, then syncs with the cloud; increments change the
 * local record, raise an event and ask for a sync. Lookups join two sources by id: the config
 * maps, rebuilt after each config load, and the shared records in localData. A record without a
 * config is kept but left out of the lists. Pausing the app schedules notifications and saves the
 * records.
 */
#include "progress/ProgressTracker.h"

#include "kernel/App.h"
#include "kernel/boot/IBoot.h"
#include "kernel/services/INotificationsManager.h"
#include "kernel/services/ISerializator.h"
#include "kernel/services/IServerTime.h"

namespace CorvexFramework::ProgressTracker {

namespace {

constexpr std::string_view LogPrefix = "PROGRESS TRACKER: ";
/// A cooldown that ends within so many seconds is not worth a notification.
constexpr std::int64_t ShortCooldown = 300;
// Lets a quest record count towards the score even before it has any progress.
constexpr int ScoreOfAQuest = 10;

// The pointer leads into the map and is good only until IndexConfigs clears it, so don't keep it
// across a config load.
template <class Config>
const Config* FindConfig(const std::map<std::string, Config>& configs, const std::string& id) {
    const auto found = configs.find(id);
    return found == configs.end() ? nullptr : &found->second;
}

// Returns the first match or the end of the list. Each record is dereferenced, so the list must
// hold no null.
template <class List>
auto FindPlace(List& records, const std::string& id) {
    return std::ranges::find_if(records, [&](const auto& record) { return record->id == id; });
}

template <class Data>
std::shared_ptr<Data> FindRecord(const Records<Data>& records, const std::string& id) {
    const auto place = FindPlace(records, id);
    return place == records.end() ? nullptr : *place;
}

/// The new record; null when the list has none of that id to replace.
template <class Data>
std::shared_ptr<Data> ReplaceRecord(Records<Data>& records, const std::string& id, Data data) {
    const auto place = FindPlace(records, id);
    // Puts a new object in the slot instead of writing into the old one, so whoever still holds
    // the old record sees no change. The assignment yields the new pointer.
    return place == records.end() ? nullptr : *place = std::make_shared<Data>(std::move(data));
}

template <class Data>
void AddRecord(Records<Data>& records, Data data) {
    records.push_back(std::make_shared<Data>(std::move(data)));
}

/// The records that have a config, in their own order.
template <class Config, class Data>
std::vector<ProgressItem<Config, Data>> Pair(const std::map<std::string, Config>& configs,
                                             const Records<Data>& records) {
    // A record whose config has been withdrawn is skipped here but stays in the list, so its
    // progress is there again should the config return.
    std::vector<ProgressItem<Config, Data>> items;
    for (const std::shared_ptr<Data>& record : records) {
        if (const Config* config = FindConfig(configs, record->id))
            items.push_back({*config, record});
    }
    return items;
}

template <class Item>
ProgressItemStatus StatusOf(const Item& item) {
    return item.data->GetStatus(item.config);
}

template <class Item>
bool IsAnyCompleted(const std::vector<Item>& items) {
    return std::ranges::count(items, ProgressItemStatus::Completed, &StatusOf<Item>) > 0;
}

// An unlock time of 1000 gives 60 seconds at 940, and 0 from 1000 on, never a negative span.
std::chrono::seconds CooldownAt(const QuestData& quest, std::int64_t now) {
    return std::chrono::seconds(now < quest.unlockTimestamp ? quest.unlockTimestamp - now : 0);
}

} // namespace

void ProgressTracker::Describe(TypeBuilder<ProgressTracker>& type) {
    type.Base<BehaviourModule>()
        .Base<IProgressTracker>()
        .Attribute(DependsOn<ICloudScriptManager, ICloudConfigManager, IWalletManager>())
        .Attribute(Configurable<ProgressTrackerConfig>());
}

// Rejects without settings. After that, each stage starts when the one before it has ended: fresh
// records are built from the config, and the sync compares records that must already be loaded.
IPromise<> ProgressTracker::GetInitPromise() {
    const Ref<ProgressTrackerConfig> settings = GetModuleConfig<ProgressTrackerConfig>();
    if (!settings)
        return Promise<>::Rejected(NotFoundError("The progress tracker has no settings"));

    cloudScriptManager = GetApp().GetModule<ICloudScriptManager>();
    cloudConfigManager = GetApp().GetModule<ICloudConfigManager>();
    walletManager = GetApp().GetModule<IWalletManager>();
    // SyncConfig lets the cloud write into this member, so the tracker fills its own copy and does
    // not load over the module's settings.
    config.GetType().Copy(AddressOf(config), AddressOf(*settings), {});
    GetApp().Boot()->OnPaused.Add(this, &ProgressTracker::Boot_OnPaused);
    // Without a version check the app counts as live at once; with one, it does not until an
    // answer says so.
    isLive.SetValue(!config.checkLiveVersion);

    const auto ready = Promise<>::Create();
    SyncConfig().Done(this, [this, ready] {
        LoadRecords();
        SyncDataAndCheckVersion().Done(this, [this, ready] {
            // Not waited for: the module is ready while the periodic loop goes on in the
            // background.
            AutoSync();
            ready.Resolve();
        });
    });
    return ready;
}

IPromise<std::vector<AchievementItem>> ProgressTracker::GetAchievements() {
    return Promise<std::vector<AchievementItem>>::Resolved(
        Pair(achievementConfigs, localData.achievements));
}

IPromise<std::vector<QuestItem>> ProgressTracker::GetQuests() {
    return Promise<std::vector<QuestItem>>::Resolved(Pair(questConfigs, localData.quests));
}

// Rejects only when there is no record of that id. An increment that is refused further down, such
// as an amount of 0, still resolves.
IPromise<> ProgressTracker::IncrementAchievement(const std::string& id, int amount) {
    if (!FindAchievementData(id))
        return Promise<>::Rejected(NotFoundError(id));
    IncrementLocalAchievement(id, amount);
    // The result is not awaited, so the returned promise tells of the local change and not of its
    // arrival in the cloud.
    SyncData();
    return Promise<>::Resolved();
}

IPromise<> ProgressTracker::IncrementQuest(const std::string& id, int amount) {
    if (!FindQuestData(id))
        return Promise<>::Rejected(NotFoundError(id));
    // A quest that is not active refuses the increment with a log entry, and the caller still gets
    // a resolved promise.
    IncrementLocalQuest(id, amount);
    SyncData();
    return Promise<>::Resolved();
}

ProgressItemStatus ProgressTracker::GetQuestStatus(const std::string& id) {
    const std::optional<QuestItem> quest = TryGetQuest(id);
    // An id that lacks its config or its record is reported as obsolete.
    return quest ? StatusOf(*quest) : ProgressItemStatus::Obsolete;
}

ProgressItemStatus ProgressTracker::GetAchievementStatus(const std::string& id) {
    const std::optional<AchievementItem> achievement = TryGetAchievement(id);
    return achievement ? StatusOf(*achievement) : ProgressItemStatus::Obsolete;
}

std::chrono::seconds ProgressTracker::GetQuestCooldown(const std::string& id) {
    const std::optional<QuestItem> quest = TryGetQuest(id);
    // Uses server time, so changing the device's clock does not shorten the wait. An unknown id
    // gives 0, the same as a quest with no wait left.
    return quest ? CooldownAt(*quest->data, GetApp().ServerTime()->Now().Value())
                 : std::chrono::seconds(0);
}

std::chrono::seconds ProgressTracker::GetQuestCooldown(const QuestData& quest) const {
    return CooldownAt(quest, GetClock().UnixSeconds());
}

void ProgressTracker::RefreshCredits() {
    if (walletManager)
        walletManager->Refresh();
}

ProgressAmount ProgressTracker::GetQuestProgress(const std::string& id) const {
    const std::optional<QuestItem> quest = TryGetQuest(id);
    return quest ? quest->data->GetProgress(quest->config) : ProgressAmount{-1, -1};
}

ProgressTracker::StepProgress ProgressTracker::GetAchievementProgress(const std::string& id) const {
    const std::optional<AchievementItem> achievement = TryGetAchievement(id);
    if (!achievement)
        return {-1, -1, -1};
    const auto [progress, target] = achievement->data->GetProgress(achievement->config);
    // The step is the index from 0, and progress and target belong to the item as GetProgress
    // reports it.
    return {progress, target, achievement->data->currentStep};
}

bool ProgressTracker::IsAnyRewardAvailable() const {
    return IsAnyCompleted(Pair(questConfigs, localData.quests)) ||
           IsAnyCompleted(Pair(achievementConfigs, localData.achievements));
}

const AchievementConfig* ProgressTracker::GetAhievementConfig(const std::string& id) const {
    return FindConfig(achievementConfigs, id);
}

const QuestConfig* ProgressTracker::GetQuestConfig(const std::string& id) const {
    return FindConfig(questConfigs, id);
}

std::shared_ptr<AchievementData> ProgressTracker::FindAchievementData(const std::string& id) const {
    return FindRecord(localData.achievements, id);
}

std::shared_ptr<QuestData> ProgressTracker::FindQuestData(const std::string& id) const {
    return FindRecord(localData.quests, id);
}

std::optional<AchievementItem> ProgressTracker::TryGetAchievement(const std::string& id) const {
    const AchievementConfig* found = GetAhievementConfig(id);
    const std::shared_ptr<AchievementData> data = FindAchievementData(id);
    if (!IsComplete("Achievement", id, found != nullptr, data != nullptr))
        return std::nullopt;
    return AchievementItem{*found, data};
}

std::optional<QuestItem> ProgressTracker::TryGetQuest(const std::string& id) const {
    const QuestConfig* found = GetQuestConfig(id);
    const std::shared_ptr<QuestData> data = FindQuestData(id);
    if (!IsComplete("Quest", id, found != nullptr, data != nullptr))
        return std::nullopt;
    return QuestItem{*found, data};
}

bool ProgressTracker::IsComplete(std::string_view kind, const std::string& id, bool hasConfig,
                                 bool hasData) const {
    if (hasConfig && hasData)
        return true;
    // Names one missing part only: when both are absent, the message speaks of the config.
    LogError(
        fmt::format("Cannot find {} {} with id '{}'!", kind, hasConfig ? "data" : "config", id));
    return false;
}

// True means that the record was handed on for counting and the event raised. Zero and negative
// amounts end here silently, so progress cannot be lowered this way.
bool ProgressTracker::IncrementLocalAchievement(const std::string& id, int amount) {
    if (amount <= 0)
        return false;
    const std::optional<AchievementItem> achievement = TryGetAchievement(id);
    if (!achievement)
        return false;
    // The item shares its record with localData, so this changes the stored progress itself.
    AddProgress(*achievement->data, achievement->config, amount);
    OnAchievementUpdated.Invoke(achievement->data);
    return true;
}

void ProgressTracker::IncrementLocalQuest(const std::string& id, int amount) {
    if (amount <= 0)
        return;
    const QuestConfig* quest = GetQuestConfig(id);
    const std::shared_ptr<QuestData> data = FindQuestData(id);
    if (!quest || !data)
        return LogError(fmt::format("Cannot increment quest with id '{}'! Doesn't exist", id));
    // Only an active quest counts; one that is completed or on cooldown keeps its progress.
    if (const auto status = data->GetStatus(*quest); status != ProgressItemStatus::Active)
        return LogError(fmt::format("Cannot increment quest with id '{}'! Current status is {}", id,
                                    EnumName(status)));
    // Progress 8 of 10 plus 5 ends at 10. The surplus is dropped, as a quest has no next step to
    // carry it to.
    data->progress = std::min(SaturatingAdd(data->progress, amount), quest->targetAmount);
    OnQuestUpdated.Invoke(data);
}

void ProgressTracker::UpdateAchievement(const std::string& id, AchievementData data) {
    if (const auto record = ReplaceRecord(localData.achievements, id, std::move(data))) {
        // Comes before the event, so that listeners find a record for the current step. The repair
        // reaches this record because the list holds the same pointer.
        RepairRecords();
        OnAchievementUpdated.Invoke(record);
    }
}

void ProgressTracker::UpdateQuest(const std::string& id, QuestData data) {
    // Quests have no steps, so there is nothing to repair before the event.
    if (const auto record = ReplaceRecord(localData.quests, id, std::move(data)))
        OnQuestUpdated.Invoke(record);
}

// Each achievement step scores its progress plus 1, and a claimed reward adds 1 more: a claimed
// step at 10 and an open one at 3 give 12 + 4 = 16. A quest with target 5, completed twice and now
// at 3, gives 2 * 5 + 3 + 10 = 23. Sums are made in 64 bits and capped to the range of int, so a
// huge score cannot wrap round and seem to be behind.
int ProgressTracker::CalculateTotalProgress(const ProgressData& data) const {
    int score = 0;
    const auto add = [&](std::int64_t amount) { score = Saturate<int>(score + amount); };
    for (const auto& achievement : data.achievements) {
        for (const AchievementData::Step& step : achievement->steps)
            add(std::int64_t{step.progress} + 1 + step.rewardClaimed);
    }
    // Quests need their config for the target, so those without one add nothing, whereas
    // achievements count even without a config.
    for (const auto& [quest, record] : Pair(questConfigs, data.quests)) {
        // A finished round counts as its full target, so resetting the progress while adding a
        // completion does not lower the score.
        add(std::int64_t{record->completedTimesAmount} * quest.targetAmount + record->progress +
            ScoreOfAQuest);
    }
    return score;
}

// Rebuilds both maps from the config lists. Of several entries with one id the first is kept, as
// try_emplace leaves an existing entry alone, and the others are logged.
void ProgressTracker::IndexConfigs() {
    questConfigs.clear();
    achievementConfigs.clear();
    for (const QuestConfig& quest : config.quests) {
        if (!questConfigs.try_emplace(quest.id, quest).second)
            LogError("Multiple quests with same id: " + quest.id);
    }
    for (const AchievementConfig& achievement : config.achievements) {
        if (!achievementConfigs.try_emplace(achievement.id, achievement).second)
            LogError("Multiple achievement with same id: " + achievement.id);
    }
    // A finished achievement may have been given more steps.
    RepairRecords();
}

// Stored records win over fresh ones. Only when none can be read are records created from the
// config, and only then is the game asked for older progress through RestoreData.
void ProgressTracker::LoadRecords() {
    const Ref<ISerializator> store = GetApp().Serializator();
    if (store && store->Exists<ProgressData>()) {
        if (std::optional<ProgressData> stored = store->Deserialize<ProgressData>()) {
            localData = std::move(*stored);
            return RepairRecords();
        }
    }

    for (const AchievementConfig& achievement : config.achievements)
        AddRecord(localData.achievements, achievement.CreateAchievement());
    for (const QuestConfig& quest : config.quests)
        AddRecord(localData.quests, quest.CreateQuest());
    // localData is read when this runs, not now, so by then it may be the copy a sync has
    // downloaded.
    App::InitPromise().Done(this, [this] { RestoreData(localData); });
}

// Adds records for items that entered the config after the player's records were made. Quests come
// in only if they start by themselves. The test for an existing record keeps a repeated id from
// being added twice.
void ProgressTracker::AddMissingRecords() {
    for (const QuestConfig& listed : config.quests) {
        const QuestConfig* quest = GetQuestConfig(listed.id);
        if (quest && quest->autoStart && !FindQuestData(quest->id))
            AddRecord(localData.quests, quest->CreateQuest());
    }
    for (const AchievementConfig& listed : config.achievements) {
        const AchievementConfig* achievement = GetAhievementConfig(listed.id);
        if (achievement && !FindAchievementData(achievement->id))
            AddRecord(localData.achievements, achievement->CreateAchievement());
    }
}

void ProgressTracker::RepairRecords() {
    for (const auto& [achievement, record] : Pair(achievementConfigs, localData.achievements))
        RepairSteps(*record, achievement);
}

// Works on its own list of the shared records, so replacing localData from an event handler does
// not disturb the loops, while increments find their target by id.
void ProgressTracker::RestoreData(ProgressData freshData) {
    if (const Ref<IProgressRestoreHandler> handler = GetComponent<IProgressRestoreHandler>()) {
        for (const auto& record : freshData.achievements) {
            // One that came finished from the cloud has no current step.
            if (record->currentStep < 0 || record->currentStep >= std::ssize(record->steps))
                continue;
            const int current = record->GetCurrentStep().progress;
            // The handler's answer is an amount to add, not a new total: at 3, an answer of 4
            // makes 7, and 0 changes nothing.
            IncrementLocalAchievement(record->id,
                                      handler->RestoreAchievements(record->id, current));
        }
        for (const auto& record : freshData.quests)
            IncrementLocalQuest(record->id, handler->RestoreQuests(record->id, record->progress));
    }
    // Forgets the last sync, or the one below could fall within the shortest interval and be
    // skipped.
    lastSyncTime.reset();
    SyncData();
}

void ProgressTracker::Boot_OnPaused() {
    ScheduleQuestNotifications();
    SaveCache();
}

void ProgressTracker::ScheduleQuestNotifications() {
    const Ref<INotificationsManager> notifications = GetApp().GetModule<INotificationsManager>();
    if (!notifications)
        return;
    for (const QuestItem& quest : Pair(questConfigs, localData.quests)) {
        if (StatusOf(quest) != ProgressItemStatus::OnCooldown)
            continue;
        const auto remaining = CooldownAt(*quest.data, GetApp().ServerTime()->Now().Value());
        // Exactly 300 seconds left schedules nothing, 301 does.
        if (remaining.count() > ShortCooldown)
            notifications->ScheduleDefault("daily_quest_notification_msg",
                                           "daily_quest_notification_desc", remaining.count());
    }
}

void ProgressTracker::SaveCache() {
    if (const Ref<ISerializator> store = GetApp().Serializator()) {
        // Computed from the same localData that is stored next, so the two match as long as
        // nothing changes the records in between.
        store->Serialize(ProgressChecksum{localData.CalculateChecksum()}, true);
        store->Serialize(localData, true);
    }
}

void ProgressTracker::Log(std::string_view message) const {
    if (config.enableDebugLog)
        Platform::Log::Info("{}{}", LogPrefix, message);
}

// Errors depend on the debug switch as well: with it off, refused increments and failed lookups
// leave no message.
void ProgressTracker::LogError(std::string_view message) const {
    if (config.enableDebugLog)
        Platform::Log::Error("{}{}", LogPrefix, message);
}

} // namespace CorvexFramework::ProgressTracker
