#include "backend/leaderboards/PlayfabLeaderboard.h"

#include "platform/base/Log.h"
#include "platform/graphics/pictures/Sprite.h"

#include <ranges>

namespace CorvexFramework::Playfab {
namespace {

constexpr int ScoreDigits = 3;
/// The backend refuses to give more.
constexpr int MostRows = 100;

} // namespace

PlayfabLeaderboard::PlayfabLeaderboard(Ref<PlayfabLeaderboardConfig> config,
                                       Ref<INetworkManager> network,
                                       ScoresHandler::ScoreSource scoreHandler)
    : network(std::move(network)),
      config(std::move(config)),
      scoreHandler(std::move(scoreHandler)) {}

template <class Request, class T, class Accept>
void PlayfabLeaderboard::Send(const Request& request, const Promise<T>& promise, Accept accept,
                              BackendClient::ErrorCallback fail) {
    const auto answer = [self = Lifetime(), promise,
                         accept](const typename Request::Result& result) {
        if (self.expired())
            promise.Reject(InvalidOperationError("The player has changed"));
        else
            accept(result);
    };
    Client().Send(request, answer, std::move(fail));
}

void PlayfabLeaderboard::TryPostScore() {
    const double now = GetClock().Time();
    if (!HasReached(now, lastPostedScoreTime + config->scorePostFrequency))
        return;
    const BigNumber score = scoreHandler();
    if (score == lastPostedScore)
        return;
    lastPostedScoreTime = now;
    Post(score);
}

IPromise<> PlayfabLeaderboard::PostScore() {
    return Post(scoreHandler());
}

IPromise<> PlayfabLeaderboard::Post(const BigNumber& score) {
    lastPostedScore = score;
    const auto posted = Promise<>::Create();
    const auto accept = [this, posted](const EmptyResult& result) {
        Log::Info("PLAYFAB: Score posted: " + Client().ToText(result));
        FetchPlayerEntry().Then([posted](const Ref<LeaderboardPlayerEntry>&) { posted.Resolve(); },
                                [posted](const Exception& error) { posted.Reject(error); });
    };
    const auto fail = [posted](const ApiError& error) {
        Log::Error("PLAYFAB: Score post failed: " + error.message);
        posted.Reject(BackendError(error.name));
    };
    const StatisticUpdate update{config->id,
                                 BigNumberExtentions::ToCompressedInt(score.Value(), ScoreDigits)};
    Send(UpdatePlayerStatisticsRequest{.Statistics = {update}}, posted, accept, fail);
    return posted;
}

IPromise<Ref<LeaderboardPlayerEntry>> PlayfabLeaderboard::FetchPlayerEntry() {
    const auto fetched = Promise<Ref<LeaderboardPlayerEntry>>::Create();
    const auto accept = [self = Ref<PlayfabLeaderboard>(this),
                         fetched](const GetLeaderboardResult& result) {
        if (result.Leaderboard.empty())
            return fetched.Reject(NotFoundError("The player has no leaderboard entry"));
        if (self->playerEntry)
            self->playerEntry->ReturnToPool();
        self->playerEntry = self->TakeRow(result.Leaderboard.front());
        fetched.Resolve(self->playerEntry);
        // A listener may have logged out.
        if (self) {
            self->entriesInSync = false;
            self->OnPlayerEntryUpdated.Invoke();
        }
    };
    const auto fail = [fetched](const ApiError& error) {
        Log::Error("PLAYFAB: Cannot get player leaderboard entry: {}", error.message);
        fetched.Reject(NotFoundError(error.message));
    };
    Send(
        GetLeaderboardAroundPlayerRequest{
            .StatisticName = config->id, .MaxResultsCount = 1, .Version = 0},
        fetched, accept, fail);
    return fetched;
}

IPromise<ILeaderboard::Entries> PlayfabLeaderboard::FetchEntries(bool isFriendsOnly) {
    const auto fetched = Promise<Entries>::Create();
    const auto accept = [self = Ref<PlayfabLeaderboard>(this), fetched,
                         fetch = ++lastFetchSent](const GetLeaderboardResult& result) {
        if (fetch < self->fetchInBuffer)
            return fetched.Resolve(self->leaderboardBuffer);
        self->fetchInBuffer = fetch;
        self->ReplaceRows(result.Leaderboard);
        fetched.Resolve(self->leaderboardBuffer);
        if (self)
            self->entriesInSync = true;
    };
    const auto fail = [fetched](const ApiError& error) {
        Log::Error("PLAYFAB: Cannot get leaderboard: {}", error.message);
        fetched.Reject(BackendError(error.message));
    };

    const int count = std::min(config->maxResultsCount, MostRows);
    if (isFriendsOnly) {
        Send(GetFriendLeaderboardRequest{.StatisticName = config->id,
                                         .MaxResultsCount = count,
                                         .Version = 0,
                                         .IncludeFacebookFriends = true},
             fetched, accept, fail);
    } else {
        Send(
            GetLeaderboardRequest{
                .StatisticName = config->id, .MaxResultsCount = count, .Version = 0},
            fetched, accept, fail);
    }
    return fetched;
}

void PlayfabLeaderboard::ReplaceRows(const std::vector<PlayerLeaderboardEntry>& entries) {
    // Backwards, so that each row is taken again for the same place: a list that still shows the
    // old ones stays in order.
    for (const Ref<LeaderboardPlayerEntry>& row : leaderboardBuffer | std::views::reverse)
        row->ReturnToPool();
    leaderboardBuffer.clear();
    for (const PlayerLeaderboardEntry& entry : entries)
        leaderboardBuffer.push_back(TakeRow(entry));
}

Ref<LeaderboardPlayerEntry> PlayfabLeaderboard::TakeRow(const PlayerLeaderboardEntry& entry) {
    const Ref<LeaderboardPlayerEntry> row = leaderboardBufferEntryPool.Take();
    if (network && entry.Profile && !entry.Profile->AvatarUrl.empty())
        row->Avatar = network->DownloadImage(entry.Profile->AvatarUrl);
    row->ValueIcon = config->valueIcon.Value();
    row->Score = BigNumber::FromCompressedInt(entry.StatValue, ScoreDigits);
    row->DisplayName = entry.DisplayName;
    row->Position = std::int64_t{entry.Position} + 1;
    return row;
}

} // namespace CorvexFramework::Playfab
