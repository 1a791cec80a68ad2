/*
 * Talks to the backend on behalf of the tracker: it claims rewards, loads the config, reconciles
 * the records and checks the app version. A sync asks for a summary first, and only a differing
 * checksum leads on to a download or an upload, chosen by score. One promise, called sync, is
 * handed down this chain, and each branch has to resolve it, or whoever waits would hang. AutoSync
 * repeats config, data and version check in that order, with a pause after each round.
 */
#include "progress/ProgressTracker.h"

#include "kernel/boot/BootConfig.h"
#include "kernel/services/ITimer.h"
#include "platform/base/Text.h"
#include "platform/base/reflection/Serialization.h"
#include "platform/device/Device.h"

namespace CorvexFramework::ProgressTracker {

namespace {

/// In seconds, so that a burst of increments costs one request.
constexpr double ShortestSyncInterval = 3;

// Takes the request by value, so the build number and bundle id are stamped on a copy.
template <class Request>
Json WithBuild(Request request) {
    request.version = BootConfig::Main().buildNumber;
    request.bundle = Service<Device>().applicationIdentifier;
    return ToJson(request);
}

/// The transport's code by name, or the script's own in digits; none when both report success.
template <class Answer>
std::optional<std::string> FailureOf(const CloudScriptResult<Answer>& answer) {
    // The transport is checked first, so a call that failed there is reported by its own code,
    // whatever the script's code holds.
    if (answer.code != CloudScriptResponseCode::OK)
        return EnumName(answer.code);
    if (answer.value.code != ScriptSucceeded)
        return std::to_string(answer.value.code);
    return std::nullopt;
}

} // namespace

template <class Answer>
IPromise<CloudScriptResult<Answer>> ProgressTracker::Execute(const char* script, Json argument,
                                                             bool logStreamEvent) {
    // Resolves with an error code instead of rejecting, so that callers deal with it in the same
    // check as any other failed answer.
    if (!cloudScriptManager)
        return Promise<CloudScriptResult<Answer>>::Resolved(
            {.code = CloudScriptResponseCode::NotLoggedIn});
    return cloudScriptManager->ExecuteCloudScript<Answer>(script, std::move(argument),
                                                          logStreamEvent);
}

template <class Answer>
IPromise<CloudScriptResult<Answer>> ProgressTracker::ExecuteForSync(Promise<> sync,
                                                                    const char* script,
                                                                    Json argument) {
    // The caller adds its own handler for an answer to the returned call, while the rejection is
    // handled here; between them, sync ends either way.
    const auto call = Execute<Answer>(script, std::move(argument));
    call.Catch(this, [this, sync](const Exception& error) {
        LogError("SyncData error: " + error.Message());
        sync.Resolve();
    });
    return call;
}

// Sends a copy of the local record and replaces that record only with the one the backend returns.
// Nothing is changed locally before the answer, so a refused claim leaves the progress as it was.
template <class Data>
IPromise<> ProgressTracker::Claim(const char* script, const std::string& id,
                                  std::shared_ptr<Data> data,
                                  void (ProgressTracker::*update)(const std::string&, Data)) {
    if (!data)
        return Promise<>::Rejected(NotFoundError(id));

    const auto claim = Promise<>::Create();
    Execute<ClaimResponse<Data>>(script, WithBuild(ClaimRequest<Data>{.data = *data}), true)
        .Always(this, [=, this](const CloudScriptResult<ClaimResponse<Data>>& answer) {
            if (const std::optional<std::string> failure = FailureOf(answer))
                return claim.Reject(Error(*failure));
            const auto& [code, record, wallet] = answer.value;
            // The update files the record under the requested id, so one that is absent or belongs
            // to another id must not get through.
            if (!record || record->id != id)
                return claim.Reject(Error("Invalid response"));
            if (wallet && walletManager)
                walletManager->ForceRefresh(wallet->rubyCredits);
            (this->*update)(id, *record);
            claim.Resolve();
        });
    return claim;
}

IPromise<> ProgressTracker::ClaimAchievementReward(const std::string& id) {
    return Claim("ClaimAchievementReward", id, FindAchievementData(id),
                 &ProgressTracker::UpdateAchievement);
}

IPromise<> ProgressTracker::ClaimQuestReward(const std::string& id) {
    return Claim("ClaimQuestReward", id, FindQuestData(id), &ProgressTracker::UpdateQuest);
}

IPromise<> ProgressTracker::SyncConfig() {
    // The cloud's values are read straight into the config member. With no manager, the config
    // stays as it was and is still indexed below.
    const IPromise<> load = cloudConfigManager ? cloudConfigManager->LoadConfig(Ref<Asset>(&config))
                                               : Promise<>::Resolved();
    const auto sync = Promise<>::Create();
    // Runs after a failed load too, since the lookups by id need the maps filled from whatever
    // config there is.
    load.Always(this, [this, sync] {
        IndexConfigs();
        sync.Resolve();
    });
    return sync;
}

IPromise<> ProgressTracker::SyncData() {
    const double now = GetClock().RealTime();
    // After a sync at 100 s, a call at 102 s resolves without a request and one at 104 s goes out.
    // What was counted in between stays in the local records for a later sync.
    if (lastSyncTime && !HasReached(now, *lastSyncTime + ShortestSyncInterval))
        return Promise<>::Resolved();
    // Set before the request leaves, so that calls made while it is out are held back as well.
    lastSyncTime = now;
    // Has to precede the comparison, as new records change both the checksum and the score.
    AddMissingRecords();

    const auto sync = Promise<>::Create();
    ExecuteForSync<GetSummaryResponse>(sync, "GetProgressSummary")
        .Done(this, [this, sync](const CloudScriptResult<GetSummaryResponse>& answer) {
            if (answer.code == CloudScriptResponseCode::OK)
                Reconcile(answer.value, sync);
            else
                sync.Resolve();
        });
    return sync;
}

// A local score of 120 against 100 in the cloud uploads, and 90 against 100 downloads. A cloud
// score of 0 means there is nothing to fetch, so the local copy goes up whatever its score.
void ProgressTracker::Reconcile(const GetSummaryResponse& cloud, Promise<> sync) {
    if (localData.CalculateChecksum() == cloud.md5)
        return sync.Resolve();
    const int lead = SaturatingSubtract(CalculateTotalProgress(localData), cloud.totalProgress);
    if (lead <= 1 && cloud.totalProgress != 0)
        Download(sync);
    else
        Upload(sync);
}

void ProgressTracker::Download(Promise<> sync) {
    Log("Getting progress from cloud...");
    ExecuteForSync<GetProgressDataResponse>(sync, "GetProgress")
        .Done(this, [this, sync](const CloudScriptResult<GetProgressDataResponse>& answer) {
            const ProgressData& cloud = answer.value;
            // Scored only now, since the player may have moved on while the request was out.
            if (answer.code == CloudScriptResponseCode::OK &&
                CalculateTotalProgress(cloud) >= CalculateTotalProgress(localData)) {
                Log("Downloaded progress from cloud");
                // Replaces the list of records, not their contents: items handed out earlier keep
                // pointing to the old ones.
                localData = cloud;
                // The cloud's copy may lack a record for the step it stands on.
                RepairRecords();
            }
            sync.Resolve();
        });
}

void ProgressTracker::Upload(Promise<> sync) {
    // Records, score and checksum are taken together, before the request, so that they describe
    // the same state.
    const GetProgressDataResponse upload{localData, CalculateTotalProgress(localData),
                                         localData.CalculateChecksum()};
    ExecuteForSync<UploadProgressResponse>(sync, "UploadProgress", WithBuild(upload))
        .Done(this, [this, sync](const CloudScriptResult<UploadProgressResponse>& answer) {
            if (const std::optional<std::string> failure = FailureOf(answer))
                Log("Uploaded local progress to cloud failed: " + *failure);
            else
                Log("Uploaded local progress to cloud");
            sync.Resolve();
        });
}

IPromise<> ProgressTracker::CheckVersion() {
    // With the check off, isLive keeps the value it already has.
    if (!config.checkLiveVersion)
        return Promise<>::Resolved();
    const auto check = Promise<>::Create();
    Execute<GetVersionResponse>(
        "GetVersion", Json::Members{{"bundleId", Service<Device>().applicationIdentifier}})
        .Always(this, [this, check](const CloudScriptResult<GetVersionResponse>& answer) {
            isLive.SetValue(IsLiveVersion(answer));
            check.Resolve();
        });
    return check;
}

// A failed call counts as not live, but a script error or a version that is no number counts as
// live. Otherwise a running 1.2 against a live 1.3 gives true, and 1.4 against 1.3 gives false.
bool ProgressTracker::IsLiveVersion(const CloudScriptResult<GetVersionResponse>& answer) const {
    if (answer.code != CloudScriptResponseCode::OK)
        return false;
    const std::optional<float> live = Text::ParseFloat(answer.value.version);
    const std::optional<float> running = Text::ParseFloat(Service<Device>().version);
    if (answer.value.code != ScriptSucceeded || !live || !running)
        return true;
    Platform::Log::Info("Live version: {}, App version: {}", *live, *running);
    return *running <= *live;
}

IPromise<> ProgressTracker::SyncDataAndCheckVersion() {
    const auto both = Promise<>::Create();
    SyncData().Done(this, [this, both] { CheckVersion().Done([both] { both.Resolve(); }); });
    return both;
}

// Starts itself again from the timer, so the pause runs from the end of one round to the start of
// the next. The frequency is read anew each time, and a config load that sets it to 0 stops the
// loop at the next entry.
void ProgressTracker::AutoSync() {
    if (config.configSyncFrequencySeconds <= 0)
        return;
    SyncConfig().Done(this, [this] {
        SyncDataAndCheckVersion().Done(this, [this] {
            Log("AutoSync completed");
            // Without a timer there is no further round.
            if (const Ref<ITimer> timer = GetApp().Timer())
                timer->WaitForUnscaled(config.configSyncFrequencySeconds)
                    .Done(this, &ProgressTracker::AutoSync);
        });
    });
}

} // namespace CorvexFramework::ProgressTracker
