#pragma once

#include "backend/Playfab.h"
#include "backend/leaderboards/LeaderboardsConfig.h"
#include "kernel/services/INetworkManager.h"
#include "kernel/services/cloud/ICloudLeaderboards.h"

namespace CorvexFramework::Playfab {

/// One statistic of the backend. Scores travel with three significant digits. A request whose
/// answer finds the leaderboard gone is rejected.
class PlayfabLeaderboard final : public ILeaderboard {
public:
    PlayfabLeaderboard(Ref<PlayfabLeaderboardConfig> config, Ref<INetworkManager> network,
                       ScoresHandler::ScoreSource scoreHandler);

    bool EntriesInSync() const override { return entriesInSync; }
    std::string GetId() const override { return config->id; }
    std::string GetTitle() const override { return config->titleKey; }
    /// An answer that a later one has overtaken changes nothing, and gives the later one's rows.
    IPromise<Entries> FetchEntries(bool isFriendsOnly) override;
    Entries GetPlayers() const override { return leaderboardBuffer; }
    Ref<LeaderboardPlayerEntry> GetPlayerEntry() const override { return playerEntry; }
    IPromise<Ref<LeaderboardPlayerEntry>> FetchPlayerEntry() override;
    void TryPostScore() override;
    /// Resolves when the player's new row has been fetched.
    IPromise<> PostScore() override;

private:
    /// Calls `accept` only while this leaderboard lives; after that it rejects `promise`.
    template <class Request, class T, class Accept>
    void Send(const Request& request, const Promise<T>& promise, Accept accept,
              BackendClient::ErrorCallback fail);

    IPromise<> Post(const BigNumber& score);
    void ReplaceRows(const std::vector<PlayerLeaderboardEntry>& entries);
    Ref<LeaderboardPlayerEntry> TakeRow(const PlayerLeaderboardEntry& entry);

    Ref<INetworkManager> network;
    Ref<PlayfabLeaderboardConfig> config;
    ScoresHandler::ScoreSource scoreHandler;

    Pooling::SimplePool<LeaderboardPlayerEntry> leaderboardBufferEntryPool;
    Entries leaderboardBuffer;
    Ref<LeaderboardPlayerEntry> playerEntry;
    bool entriesInSync = false;
    /// Fetches are numbered from 1.
    unsigned lastFetchSent = 0, fetchInBuffer = 0;

    BigNumber lastPostedScore;
    /// Of the last automatic post, in game time.
    double lastPostedScoreTime = 0;
};

} // namespace CorvexFramework::Playfab
