#pragma once

#include "kernel/module/IModule.h"

namespace CorvexFramework::Core {

enum class TaskType { ReachLevel, WatchVideoAds };

/// The promotion that pays Robux for tasks, through the makers' Roblox group.
class IRobloxPromoManager : public virtual IModule {
public:
    static void Describe(TypeBuilder<IRobloxPromoManager>& type) { type.Base<IModule>(); }

    virtual void OpenGroupLink() = 0;
    /// Records the claim of the task whose reward window was opened last.
    virtual void ReceiveReward() = 0;
    /// Records the claim of `task`: the reward window's answer may come after another task's
    /// window has opened.
    virtual void ReceiveReward(TaskType task) = 0;
    /// The task whose reward window was opened last.
    virtual TaskType CurrentTask() const = 0;
    /// Opens the reward window, unless the reward is out of reach.
    virtual void ShowReward(TaskType task) = 0;
    virtual void ShowOfferWindow() = 0;
    virtual bool IsShowingReward() const = 0;

    /// True when the promo server accepts the nickname.
    virtual IPromise<bool> RegisterUser(const std::string& nickname) = 0;
    /// Rejects when the check itself fails.
    virtual IPromise<bool> CheckUserInGroup(const std::string& nickname) = 0;

    /// Since the last claim.
    virtual int GetWatchedAdsCount() const = 0;
    virtual int GetTargetAdsWatchCount() const = 0;
    /// In seconds; negative once the cooldown is over.
    virtual std::int64_t GetTimeTillTaskCooldownEnd(TaskType task) const = 0;
    virtual bool IsTaskCompleted(TaskType task) const = 0;
    virtual bool IsRewardClaimed(TaskType task) const = 0;
    virtual bool IsTaskOnCooldown(TaskType task) const = 0;
    /// Offers a rewarded advertisement for the task.
    virtual IPromise<bool> TryProgressTask(TaskType task) = 0;
    virtual void OpenContactUsMailClient(const std::string& nickname) = 0;

    /// Whenever the answers above may have changed.
    Event<> OnStateUpdated;
};

} // namespace CorvexFramework::Core
