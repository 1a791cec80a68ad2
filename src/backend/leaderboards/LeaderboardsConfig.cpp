#include "backend/leaderboards/LeaderboardsConfig.h"

namespace CorvexFramework::Playfab {

void PlayfabLeaderboardConfig::Describe(TypeBuilder<PlayfabLeaderboardConfig>& type) {
    type.Base<Asset>()
        .Field("valueIcon", &PlayfabLeaderboardConfig::valueIcon)
        .Field("titleKey", &PlayfabLeaderboardConfig::titleKey)
        .Field("id", &PlayfabLeaderboardConfig::id)
        .Field("maxResultsCount", &PlayfabLeaderboardConfig::maxResultsCount)
        .Field("scorePostFrequency", &PlayfabLeaderboardConfig::scorePostFrequency);
}

void LeaderboardsConfig::Describe(TypeBuilder<LeaderboardsConfig>& type) {
    type.Base<ModuleConfig>()
        .Field("leaderboards", &LeaderboardsConfig::leaderboards)
        .Field("scoresHandler", &LeaderboardsConfig::scoresHandler);
}

} // namespace CorvexFramework::Playfab
