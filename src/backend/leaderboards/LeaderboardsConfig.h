#pragma once

#include "backend/leaderboards/ScoresHandler.h"
#include "foundation/links/AssetLinks.h"
#include "kernel/module/ModuleConfig.h"

namespace CorvexFramework::Playfab {

class PlayfabLeaderboardConfig final : public Asset {
public:
    static void Describe(TypeBuilder<PlayfabLeaderboardConfig>& type);

    /// Shown beside each score.
    SpriteLink valueIcon;
    std::string titleKey;
    /// The name of the backend's statistic.
    std::string id;
    /// More than 100 counts as 100.
    int maxResultsCount = 100;
    /// Seconds of game time between automatic posts.
    int scorePostFrequency = 60;
};

struct PlayfabLeaderboardConfigLink : LinkTo<PlayfabLeaderboardConfig> {
    using LinkTo::LinkTo;
};

class LeaderboardsConfig final : public ModuleConfig {
public:
    static void Describe(TypeBuilder<LeaderboardsConfig>& type);

    std::vector<PlayfabLeaderboardConfigLink> leaderboards;
    /// Without one there are no leaderboards.
    ScoresHandlerLink scoresHandler;
};

} // namespace CorvexFramework::Playfab
