#pragma once

#include "backend/leaderboards/PlayfabLeaderboard.h"
#include "kernel/module/BehaviourModule.h"
#include "kernel/services/cloud/ICloudAuthentication.h"

namespace CorvexFramework::Playfab {

/// Owns the configured leaderboards while the player is logged in, and lets each post its score
/// while connected. A logout or a rename ends them: ask for them anew at each use.
class PlayfabLeaderboardManager final : public BehaviourModule, public ICloudLeaderboards {
public:
    static void Describe(TypeBuilder<PlayfabLeaderboardManager>& type);

    std::vector<Ref<ILeaderboard>> GetLeaderboards() override;
    IPromise<> ForcePostAllScores() override;

private:
    void OnInit() override;
    void EachFrame() override;

    /// Does nothing while they exist, or while nobody is logged in.
    void BuildLeaderboards();

    Ref<ICloudAuthentication> auth;
    Ref<LeaderboardsConfig> config;
    std::vector<std::unique_ptr<ILeaderboard>> leaderboards;
};

} // namespace CorvexFramework::Playfab
