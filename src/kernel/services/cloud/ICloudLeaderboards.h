#pragma once

#include "foundation/Pool.h"
#include "foundation/numbers/BigNumber.h"
#include "kernel/module/IModule.h"

namespace Platform {
class Sprite;
class Texture;
} // namespace Platform

namespace CorvexFramework::Core {

/// One row. It belongs to its leaderboard's pool, and the next fetch overwrites it.
class LeaderboardPlayerEntry : public Pooling::BasePooled {
public:
    /// Gives up the avatar, whose picture is freed when nobody else shows it.
    void Dispose() override { Avatar = {}; }

    std::int64_t Position = 0;
    std::string DisplayName;
    BigNumber Score;
    /// Absent for a player without a picture.
    IPromise<std::shared_ptr<Texture>> Avatar;
    Ref<Sprite> ValueIcon;

protected:
    void OnReturnedToPool() override { Dispose(); }
};

class ILeaderboard : public virtual Object {
public:
    static void Describe(TypeBuilder<ILeaderboard>&) {}

    using Entries = std::vector<Ref<LeaderboardPlayerEntry>>;

    /// Whether the rows fetched last still hold.
    virtual bool EntriesInSync() const = 0;
    virtual std::string GetId() const = 0;
    virtual std::string GetTitle() const = 0;
    virtual IPromise<Entries> FetchEntries(bool isFriendsOnly) = 0;
    /// The rows of the last successful fetch.
    virtual Entries GetPlayers() const = 0;
    /// Empty until FetchPlayerEntry has succeeded.
    virtual Ref<LeaderboardPlayerEntry> GetPlayerEntry() const = 0;
    virtual IPromise<Ref<LeaderboardPlayerEntry>> FetchPlayerEntry() = 0;
    /// Posts a changed score, at most once in the configured period.
    virtual void TryPostScore() = 0;
    virtual IPromise<> PostScore() = 0;

    Event<> OnPlayerEntryUpdated;
};

class ICloudLeaderboards : public virtual IModule {
public:
    static void Describe(TypeBuilder<ICloudLeaderboards>& type) { type.Base<IModule>(); }

    /// None while the player is logged out.
    virtual std::vector<Ref<ILeaderboard>> GetLeaderboards() = 0;
    virtual IPromise<> ForcePostAllScores() = 0;
};

} // namespace CorvexFramework::Core
