#pragma once

#include "kernel/module/BehaviourModule.h"
#include "kernel/services/marketing/IRobloxPromoManager.h"

namespace CorvexFramework::Roblox {

/// Judges the tasks other than watching advertisements. Put it on the promo module's object.
class IRobloxTaskHandler : public virtual Object {
public:
    static void Describe(TypeBuilder<IRobloxTaskHandler>&) {}

    virtual bool IsTaskCompleted(TaskType task) const = 0;
};

/// Counts every rewarded advertisement of the application, and registers the player's nickname with
/// the promo server once there are enough. Its settings are the fields of its template.
class RobloxPromoManager final : public BehaviourModule, public IRobloxPromoManager {
public:
    /// The promo server's terms, fetched at every start.
    struct Config {
        static void Describe(TypeBuilder<Config>& type);

        int needAds = 0;
        /// The cooldown after a claim, in hours.
        int delay = 0;
    };

    /// Stored from its first change on.
    struct RobloxOfferState {
        static void Describe(TypeBuilder<RobloxOfferState>& type);

        /// One entry for each claim.
        std::vector<TaskType> comletedTasks;
        int adsWatched = 0;
        /// The last Unix second of the cooldown.
        std::int64_t nextQuestStartTimestamp = 0;
    };

    static void Describe(TypeBuilder<RobloxPromoManager>& type);

    void OpenGroupLink() override;
    void ReceiveReward() override { ReceiveReward(currentTask); }
    void ReceiveReward(TaskType task) override;
    TaskType CurrentTask() const override { return currentTask; }
    void ShowReward(TaskType task) override;
    void ShowOfferWindow() override;
    bool IsShowingReward() const override;

    IPromise<bool> RegisterUser(const std::string& nickname) override;
    IPromise<bool> CheckUserInGroup(const std::string& nickname) override;

    int GetWatchedAdsCount() const override { return state.adsWatched; }
    int GetTargetAdsWatchCount() const override { return config.needAds; }
    std::int64_t GetTimeTillTaskCooldownEnd(TaskType task) const override;
    bool IsTaskCompleted(TaskType task) const override;
    bool IsRewardClaimed(TaskType task) const override;
    bool IsTaskOnCooldown(TaskType task) const override;
    IPromise<bool> TryProgressTask(TaskType task) override;
    void OpenContactUsMailClient(const std::string& nickname) override;

private:
    IPromise<> GetInitPromise() override;

    std::int64_t Now() const;
    IPromise<std::string> Request(const std::string& url) const;
    /// The defaults for an unreadable reply, such as the empty one of a failed request.
    Config ReadConfig(const std::string& reply) const;

    void LoadState();
    void SaveAndAnnounce();

    void HandleRewarded(const std::string& placementId);
    void HandleTimeChanged(std::int64_t before, std::int64_t now);
    void HandlePaused();

    std::string paramsUrl = "{backend}/rbx2/get_tundle_params.php";
    std::string groupLink;
    /// In these two, {0} is the nickname and {1} the token.
    std::string registerUserUrl = "{backend}/rbx2/addlogin.php?login={0}&token={1}&game=1";
    std::string groupValidationUrl = "{backend}/rbx2/isingroup.php?login={0}";
    /// The key shared with the promo server.
    std::string secret;
    std::string contactUsEmail;

    RobloxOfferState state;
    Config defaultConfig{.needAds = 30, .delay = 8};
    Config config = defaultConfig;
    /// The task whose reward window was opened last.
    TaskType currentTask = TaskType::ReachLevel;
    std::vector<Ref<IRobloxTaskHandler>> taskHandlers;
};

} // namespace CorvexFramework::Roblox
